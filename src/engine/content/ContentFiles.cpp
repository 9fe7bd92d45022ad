/*
 * Finds content files in an ordered list of folders and turns them into documents, which are
 * cached in one `Library`. A name is first resolved to an address; `Document` then parses the file
 * and expands it with the address's arguments, keeping both results. Documents written inside
 * others get addresses of their own and are found the same way. Mounting or unmounting a folder
 * drops what was read, so that the next request reads it again.
 */
#include "engine/content/ContentFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/content/AddressParts.h"
#include "engine/content/Assets.h"
#include "engine/content/Expander.h"
#include "engine/core/App.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// `std::less<>` allows lookups by `string_view` without building a string.
template <class T>
using ByText = std::map<std::string, T, std::less<>>;

struct Library : Object {
  Library() {
    // Only mappings are noted, because a reference given as text names content that can be read
    // again.
    Assets::ReferenceRead().Subscribe(this, [this](const Node& node, const auto& /*load*/) {
      if (node.IsMap()) {
        referenced.insert(node.Where());
      }
    });
  }

  // Searched from first to last, so a file in an earlier folder hides one of the same path in a
  // later one.
  std::vector<std::string> folders = App::Current().Options().contentFolders;
  // Unset until the first `Resolve`, and again after each change of folders.
  std::optional<ByText<std::string>> names;
  ByText<Node> defined;
  ByText<Node> parsed;
  // Keyed by the whole address with its arguments, whereas `parsed` is keyed by the path alone.
  ByText<Node> expanded;
  ByText<Node> inlined;

  /// Where the inline documents stand that must stay, because an `AssetReference` loads them later.
  std::set<std::string> referenced;
  std::set<std::string> used;
};

Library& Current() {
  return App::Get<Library>();
}

bool StaysInside(const fs::path& file) {
  // Compares whole steps of the path: "a/../b" is refused, while "a..b" is an ordinary name.
  return file.is_relative() && std::ranges::find(file, "..") == file.end();
}

Node ParsedFile(const std::string& address) {
  Library& library = Current();
  // Defined documents come before files, so they can replace one of the same address.
  if (library.defined.contains(address)) {
    return library.defined[address];
  }
  if (!library.parsed.contains(address)) {
    const std::string file = address + ".yaml";
    // A file that is missing or doesn't parse throws before anything is stored.
    library.parsed.emplace(address, Node::Parse(ContentFiles::Read(file), file));
  }
  return library.parsed[address];
}

/// Turns "world=forest&size=2" into a mapping.
Node ParseArguments(std::string_view query) {
  std::vector<Node::Entry> arguments;
  std::istringstream pairs{std::string(query)};
  for (std::string pair; std::getline(pairs, pair, '&');) {
    // Split at the first '=', so "a=b=c" gives `a` the text "b=c". An empty query has no pairs and
    // gives an empty mapping.
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) {
      throw ContentError(fmt::format("the argument '{}' has no value", pair));
    }
    arguments.emplace_back(pair.substr(0, equals), Node().WithText(pair.substr(equals + 1)));
  }
  return Node().WithEntries(std::move(arguments));
}

std::size_t Hash(std::string_view text, std::size_t before = 0) {
  constexpr std::size_t kOddMultiplier = 0x9e3779b97f4a7c15;
  // Rotating and multiplying the earlier hash makes the order of the parts count.
  return (std::rotl(before, 1) * kOddMultiplier) ^ std::hash<std::string_view>()(text);
}

/// The same for equal values, so that reading a file again adds nothing to the library.
std::size_t Fingerprint(const Node& node, std::size_t hash) {
  // The words mixed in keep different shapes apart: a text differs from a list holding that text,
  // and "end" closes each list, so that [[a], b] and [[a, b]] differ.
  if (node.IsText()) {
    return Hash(node.Text(), Hash("text", hash));
  }
  if (node.IsList()) {
    hash = Hash("list", hash);
    for (const Node& item : node.Items()) {
      hash = Fingerprint(item, hash);
    }
  } else if (node.IsMap()) {
    hash = Hash("map", hash);
    for (const auto& [key, value] : node.Entries()) {
      hash = Fingerprint(value, Hash(key, hash));
    }
  }
  return Hash("end", hash);
}

// The first to give a name keeps it, so a bundle cannot take over one of the game's own.
ByText<std::string> ReadNames() {
  std::vector<std::string> files = ContentFiles::InEveryFeature("names.yaml");
  if (ContentFiles::HasDocument("names")) {
    // Added last, so a feature's entry wins over one of the same name in the top-level `names`.
    files.emplace_back("names");
  }
  ByText<std::string> names;
  for (const std::string& file : files) {
    Guarded([&] {
      const Node document = ContentFiles::Document(file);
      for (const auto& [name, address] : document.Entries()) {
        names.emplace(name, address.Text());
      }
    });
  }
  return names;
}

}  // namespace

void ContentFiles::Mount(const std::string& folder) {
  // Removing it first moves a folder that is already mounted to the end instead of listing it
  // twice, and also drops the cached names and documents.
  Unmount(folder);
  Current().folders.push_back(folder);
}

void ContentFiles::Unmount(const std::string& folder) {
  std::erase(Current().folders, folder);
  // What was read from the folders may no longer hold.
  Current().names.reset();
  ForgetDocuments();
}

std::string ContentFiles::Resolve(std::string_view nameOrAddress) {
  std::optional<ByText<std::string>>& names = Current().names;
  if (!names) {
    names = ReadNames();
  }
  const auto found = names->find(nameOrAddress);
  // Resolved in one step: the address found is not itself looked up as a name, and an unknown name
  // is taken as an address.
  return found != names->end() ? found->second : std::string(nameOrAddress);
}

std::optional<std::string> ContentFiles::Locate(std::string_view file) {
  if (!StaysInside(file)) {
    return std::nullopt;
  }
  for (const std::string& folder : Current().folders) {
    const fs::path path = fs::path(folder) / file;
    // With an error code, a path that can't be examined counts as absent instead of throwing.
    if (std::error_code ignored; fs::is_regular_file(path, ignored)) {
      // Records the path as it was asked for, without the folder it was found in.
      Current().used.emplace(file);
      return path.string();
    }
  }
  return std::nullopt;
}

bool ContentFiles::HasAnyFile(std::string_view address) {
  const fs::path wanted(address);
  if (!StaysInside(wanted)) {
    return false;
  }
  for (const fs::path root : Current().folders) {
    std::error_code ignored;
    // With an error code, a folder that lacks this directory gives an empty loop.
    for (const auto& entry : fs::directory_iterator(root / wanted.parent_path(), ignored)) {
      // `stem` drops only the last extension, so "forest/oak" matches "oak.png" but not
      // "oak.min.png".
      if (entry.is_regular_file() && entry.path().stem() == wanted.filename()) {
        return true;
      }
    }
  }
  return false;
}

std::string ContentFiles::Read(std::string_view file) {
  // Binary mode keeps the bytes unchanged on platforms that translate line endings.
  const std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
  if (!stream) {
    throw ContentError(fmt::format("there is no content file '{}'", file));
  }
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view ending) {
  // The set sorts the files and lists a path found in several folders once.
  std::set<std::string> files;
  for (const fs::path root : Current().folders) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file() && entry.path().string().ends_with(ending)) {
        // Relative to the content folder, not to `folder`: listing "chunks" gives
        // "chunks/loop.yaml".
        files.insert(entry.path().lexically_relative(root).string());
      }
    }
  }
  return {files.begin(), files.end()};
}

std::vector<std::string> ContentFiles::InEveryFeature(std::string_view fileName) {
  std::vector<std::string> addresses;
  for (const std::string& root : Current().folders) {
    const auto firstOfFolder = std::ssize(addresses);
    std::error_code ignored;
    for (const auto& feature : fs::directory_iterator(root, ignored)) {
      if (fs::is_regular_file(feature.path() / fileName, ignored)) {
        // The extension goes, which makes it a document address: "names.yaml" in "forest" gives
        // "forest/names".
        addresses.push_back((feature.path().filename() / fileName).replace_extension().string());
      }
    }
    // Directory order is unspecified, so each folder's share is sorted. Sorting the whole list
    // would lose the folder order, by which `ReadNames` decides who keeps a name.
    std::sort(addresses.begin() + firstOfFolder, addresses.end());
  }
  return addresses;
}

Node ContentFiles::Document(std::string_view address) {
  Library& library = Current();
  // Looked up by the whole address: "chunks/loop?size=2" and "chunks/loop?size=3" are expanded
  // separately from one parsed file.
  for (const ByText<Node>* known : {&library.inlined, &library.expanded}) {
    if (const auto found = known->find(address); found != known->end()) {
      return found->second;
    }
  }
  const AddressParts parts(address);
  const Node arguments = ParseArguments(parts.arguments);
  Node document = Expander(ParsedFile).ExpandFile(std::string(parts.path), arguments);
  library.expanded.emplace(address, document);
  return document;
}

bool ContentFiles::HasDocument(std::string_view address) {
  const std::string file(AddressParts(address).path);
  // Inline documents are looked up by the full address, the others without arguments.
  return Current().inlined.contains(address) || Current().defined.contains(file) ||
         Locate(file + ".yaml");
}

std::string ContentFiles::AddressOfInline(const Node& document, const std::string& defaultType) {
  // Place and content together form the address, so a changed mapping at the same place gets a new
  // one. The default type starts the hash, which keeps equal mappings read as different kinds
  // apart.
  const std::string address =
      fmt::format("{}~{:x}", document.Where(), Fingerprint(document, Hash(defaultType)));
  // An entry that is already there is kept, and since it has its `type` by then, none is added
  // twice.
  Node& inlined = Current().inlined.try_emplace(address, document).first->second;
  if (!defaultType.empty() && !inlined.Has("type")) {
    std::vector<Node::Entry> entries = document.Entries();
    entries.emplace_back("type", document.WithText(defaultType));
    inlined = document.WithEntries(std::move(entries));
  }
  return address;
}

void ContentFiles::ForgetDocuments() {
  Library& library = Current();
  library.parsed.clear();
  library.expanded.clear();
  // The address of a referenced inline document can't be turned back into its content, so dropping
  // it would break a later load. Documents from `Define` stay as well, having no file to be read
  // from.
  std::erase_if(library.inlined, [&library](const auto& entry) {
    return !library.referenced.contains(entry.second.Where());
  });
}

void ContentFiles::Define(const std::string& address, std::string_view yaml) {
  // Parsing comes before the assignment, so broken YAML throws and leaves an earlier definition in
  // place.
  Current().defined[address] = Node::Parse(yaml, address + ".yaml");
  Current().expanded.erase(address);
}

const std::set<std::string>& ContentFiles::Used() {
  // Refers to the live set, which grows as further files are located.
  return Current().used;
}

}  // namespace engine
