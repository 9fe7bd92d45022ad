#pragma once

namespace Kelvora::Experiments {

/// How far this install's experiment has come. Stored by member name.
enum class ABTestStatus {
  NotRequested,
  Launched,     ///< The variants are stored.
  Success,      ///< The service has accepted the confirmation.
  Fail,         ///< There are no variants, and there will be none.
  SuccessFail,  ///< The confirmation did not arrive, and is posted again at the next launch.
};

/// `fallback` when none is stored; `Fail` for a name that is no status.
ABTestStatus StoredStatus(ABTestStatus fallback);
void StoreStatus(ABTestStatus status);

}  // namespace Kelvora::Experiments
