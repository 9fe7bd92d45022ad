#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvora::MMP {

/// One event that the server refused.
struct ResponseError {
  int index = 0;  ///< Its place in the batch, from 0.
  std::string error;
};

/// The server's verdict on a batch.
struct ResponseData {
  int total = 0;
  int succeeded = 0;
  int failed = 0;
  std::vector<ResponseError> errors;
};

/// What went wrong with the batch as a whole.
struct ServerError {
  int code = 0;  ///< 0 for nothing.
  std::string message;
};

/// The event server's reply.
struct ServerResponse {
  /// The case of the members' names does not matter. Throws JsonError.
  static ServerResponse Parse(std::string_view text);

  std::optional<ResponseData> data;
  ServerError error;
};

}  // namespace Kelvora::MMP
