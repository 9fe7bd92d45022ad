/*
 * Asks Linux and the C library for the processor time and memory of this process, and converts
 * them to milliseconds and to megabytes of 1024 * 1024 bytes.
 */
#include "playtest/Usage.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace {

constexpr double kKilobyte = 1024;
constexpr double kMegabyte = kKilobyte * kKilobyte;

}  // namespace

namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // 1 s and 500,000,000 ns give 1500 ms.
  const auto used = std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  return std::chrono::duration<double, std::milli>(used).count();
}

}  // namespace

double Usage::ThreadMilliseconds() {
  return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double Usage::ProcessMilliseconds() {
  return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double Usage::ResidentMegabytes() {
  double mappedPages = 0;
  double residentPages = 0;
  // The first two fields count pages, and the first is read only to reach the second. If reading
  // fails, the result is 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / kMegabyte;
}

double Usage::PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this peak in kilobytes: 204,800 become 200 MB.
  return static_cast<double>(usage.ru_maxrss) * kKilobyte / kMegabyte;
}

double Usage::HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the arenas and counted apart, so both figures are added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}
