#pragma once

#include <map>

/// How long frames took, in milliseconds. It counts them by length, so a long run, whose heap is
/// being weighed, adds next to nothing to it.
class FrameTimes {
 public:
  void Add(double milliseconds);
  /// `share` is in 0 to 1.
  double Percentile(double share) const;

 private:
  std::map<long, int> _countByHundredths;
  int _count = 0;
};
