#pragma once

#include <functional>
#include <vector>

#include "view/Viewer.h"

class CommandLine;

namespace view {

/// What the command line tells the viewer to do, in the order that it was given.
class Script {
 public:
  /// Lets the command line add steps. The script must outlive it.
  void OfferIn(CommandLine& commandLine);

  /// Ends with a picture, unless the last step took one.
  void Run(Viewer& viewer) const;

 private:
  using Step = std::function<void(Viewer&)>;

  void OfferActions(CommandLine& commandLine);
  void OfferPictures(CommandLine& commandLine);
  void Add(Step step);
  void AddPictures(int count, float secondsApart);

  std::vector<Step> _steps;
  Framing _framing;
  bool _endsWithPicture = false;
};

}  // namespace view
