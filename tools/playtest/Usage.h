#pragma once

/// What this process takes of the machine.
namespace Usage {

/// The processor time of the calling thread, which other programs' load does not lengthen.
double ThreadMilliseconds();
/// The same of all its threads, the graphics driver's among them.
double ProcessMilliseconds();

double ResidentMegabytes();
double PeakResidentMegabytes();
/// What has been allocated and not freed.
double HeapMegabytes();

}  // namespace Usage
