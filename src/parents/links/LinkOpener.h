#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

/// Turns a link id into an address and opens it, at most once a second. It knows "privacy",
/// "terms", "kelvora", "contact_us" and "rate_us", and the ids of its list.
class LinkOpener : public Component {
 public:
  /// A link with one address for each store.
  struct LinkDictionary {
    static void Describe(Schema<LinkDictionary>& schema);

    /// Makes the address its own id, for the store of this build.
    void SetLink(const std::string& link);
    std::string& AddressForTargetStore();

    std::string LinkId;
    std::string AppleLink;
    std::string GoogleLink;
    std::string AmazonLink;
  };

  static void Describe(Schema<LinkOpener>& schema);

  /// An App Store address leads on to its review form; all others stay as they are.
  static std::string GetAppStoreReviewUrl(const std::string& url);

  void OnButtonClick(const std::string& linkId) { OpenUrl(linkId); }
  Routine OpenUrl(std::string linkId);
  /// Lists an address under itself as its id.
  void AddLink(const std::string& link);
  void ClearLinks() { _linkDictionaries.clear(); }
  /// After the click of the object's `SoundPlayer`, when it has one.
  void GoToUrl(const std::string& url);

  /// With the id and the address, before it opens.
  static inline AppLocal<Signal<const std::string&, const std::string&>> OnLinkClicked;

 protected:
  /// Switching the object off ends the wait that would have released the guard.
  void WhenDisabled() override { _canOpenUrl = true; }

 private:
  /// Empty when there is nothing to open.
  std::string AddressOf(const std::string& linkId);
  std::string ListedAddress(const std::string& linkId);

  std::vector<LinkDictionary> _linkDictionaries;
  bool _canOpenUrl = true;
};
