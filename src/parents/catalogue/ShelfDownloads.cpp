/*
 * Fetches the shelf's metadata, its catalogue and its pictures, in coroutines that wait and ask
 * again after a failure. The address of the catalogue comes from the parsed metadata, so Metadata
 * has to finish before DownloadMetadataJson can start. Requests are built by BoundedGet, which
 * bounds the length of an attempt but not the number of attempts; the cancellation token is the
 * caller's way to end a load that keeps failing.
 */
#include "parents/catalogue/ShelfDownloads.h"

#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"
#include "foundations/web/InternetManager.h"
#include "parents/catalogue/ShelfCache.h"

namespace Kelvora::MoreApps {
namespace {

constexpr float kRetrySeconds = 2;
/// A request that never ends would hold the shelf back for the rest of the launch; one that is
/// given up is tried again like one that failed.
constexpr float kLongestSeconds = 20;

HttpRequest BoundedGet(std::string url) {
  HttpRequest request = HttpRequest::Get(std::move(url));
  request.timeout = kLongestSeconds;
  return request;
}

/// The text of the first reply that gets through, whatever its status.
Task<std::string> MetadataText(std::string url, CancellationToken token) {
  // A reply with an error status leaves the loop too, so the caller has to judge the body.
  while (true) {
    Log::Info("url: {}", url);
    const HttpResponse reply = co_await Http::Send(BoundedGet(url), token);
    if (reply.result != HttpResult::ConnectionError &&
        CoreUtils::InternetManager::IsInternetWorking()) {
      co_return reply.body;
    }
    Log::Info("Error: {}", reply.error);
    co_await Delay(kRetrySeconds, token);
    Log::Info("Retrying: DownloadMetaJson(string url) from DownloadMetaJson");
  }
}

/// A name that the file system refuses must not keep the other pictures from coming.
Task<> SavePicture(std::string name, std::string bytes) {
  try {
    co_await Files::WriteAsync(ShelfCache::GetShelfFilePath(name), std::move(bytes));
  } catch (const FileError& error) {
    Log::Warning("[ShelfData] Skipped the picture \"{}\": {}", name, error.what());
  }
}

}  // namespace

Task<MetaJson> ShelfDownloads::Metadata(std::string url, std::string englishUrl,
                                        CancellationToken token) {
  std::string text = co_await MetadataText(url, token);
  bool hasFallenBack = false;
  // The status of the reply is not known here, so a missing document shows by its text. The first
  // miss goes to `englishUrl` at once, and later ones wait: a "Not Found" for the language and
  // then an empty English reply give request, request, two seconds, request.
  while (text.empty() || text.find("Not Found") != std::string::npos) {
    Log::Info("JSON is empty or error");
    if (std::exchange(hasFallenBack, true)) {
      co_await Delay(kRetrySeconds, token);
    }
    Log::Info("Retrying: DownloadMetaJson(string url) from OnRequestCompleted");
    text = co_await MetadataText(englishUrl, token);
  }
  co_return MetaJson::Parse(text);
}

Task<std::optional<ContentJson>> ShelfDownloads::DownloadMetadataJson(MetaJson metadata,
                                                                      CancellationToken token) {
  const std::string name = Url::LastSegment(metadata.data);
  Log::Info("GetShelfFilePath(GetFileNameFromUrl(_metadataJsonfUrl)): {}",
            ShelfCache::GetShelfFilePath(name).string());
  while (true) {
    const HttpResponse reply = co_await Http::Send(BoundedGet(metadata.data), token);
    if (reply.Succeeded()) {
      // Parsing comes before storing, so a catalogue that throws JsonError never reaches the
      // cache.
      const ContentJson catalogue = ContentJson::Parse(reply.body);
      ShelfCache::StoreCatalogue(metadata, reply.body);
      co_return catalogue;
    }
    Log::Info("{}: Error: {}", name, reply.error);
    // Only a failed connection is tried again; any other failure ends with an empty result.
    if (reply.result != HttpResult::ConnectionError) {
      co_return std::nullopt;
    }
    co_await Delay(kRetrySeconds, token);
    Log::Info("Retrying: DownloadMetadataJson() from DownloadMetadataJson");
  }
}

Task<> ShelfDownloads::DownloadImageAndSave(std::string baseUrl, std::string textureName,
                                            CancellationToken token) {
  if (!ShelfCache::IsAllowedName(textureName)) {
    Log::Warning("[ShelfData] Skipped the picture \"{}\": its name is not allowed", textureName);
    co_return;
  }
  // The two parts are joined as they are, so `baseUrl` must bring its closing slash.
  const std::string url = baseUrl + textureName;
  while (true) {
    const PictureResponse reply = co_await Http::GetPicture(BoundedGet(url), token);
    if (reply.Succeeded()) {
      co_await SavePicture(textureName, reply.body);
      // The load may be cancelled while the file is being written; throwing here keeps it from
      // going on as if it had finished.
      token.ThrowIfCancelled();
      co_return;
    }
    Log::Info("Error while downloading texture: {}", reply.error);
    co_await Delay(kRetrySeconds, token);
    Log::Info("Retrying: DownloadImageAndSave({}) from DownloadImageAndSave", textureName);
  }
}

}  // namespace Kelvora::MoreApps
