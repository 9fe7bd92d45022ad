#include "engine/content/AddressParts.h"

namespace engine {

AddressParts::AddressParts(std::string_view address) {
  const std::size_t mark = address.find('?');
  path = address.substr(0, mark);
  if (mark != std::string_view::npos) {
    arguments = address.substr(mark + 1);
  }
}

std::string_view AddressParts::Name() const {
  // With no separator, npos + 1 is 0 and the whole path is the name.
  return path.substr(path.find_last_of("/#") + 1);
}

}  // namespace engine
