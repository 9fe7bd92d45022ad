/*
 * Turns the calls that content wires to an event into targets with actions, and runs them when the
 * event fires. ReadAll flattens nested lists and builds one WiredCall for each text or mapping.
 * The constructor lets Aim find the target and the action, then either checks the event's argument
 * types or reads an argument from content. After objects are copied, Remap points a call at the
 * copies.
 */
#include "engine/content/Event.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Types.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

/// The actions that every object, and every component, has.
template <class T>
const TypeInfo& BuiltIn(void (*describe)(Schema<T>&)) {
  // There is one table for each T, filled on first use with the `describe` of that first call. It
  // lives until the program ends, so an action found in it can be kept by pointer.
  static const TypeInfo kType = [&] {
    TypeInfo type;
    Schema<T>(type).Include(describe);
    return type;
  }();
  return kType;
}

void DescribeObject(Schema<GameObject>& schema) {
  schema.Action("SetActive", &GameObject::SetActive);
  schema.Action("Destroy", &GameObject::Destroy);
}

void DescribeComponent(Schema<Component>& schema) {
  schema.Action("SetEnabled", &Component::SetEnabled);
}

// An action may take fewer arguments than the event passes, but they must match from the front: an
// event of (int, bool) suits an action of (int), not one of (bool). The size is compared first
// because `first` must not be asked for more than there is.
bool BeginsWith(std::span<const std::type_info* const> arguments,
                std::span<const std::type_info* const> parameters) {
  const auto same = [](const std::type_info* a, const std::type_info* b) { return *a == *b; };
  return parameters.size() <= arguments.size() &&
         std::ranges::equal(parameters, arguments.first(parameters.size()), same);
}

}  // namespace

std::vector<WiredCall> WiredCall::ReadAll(const Node& node, ReadOrigin origin,
                                          std::span<const std::type_info* const> eventArguments) {
  if (node.IsText() || node.IsMap()) {
    return {WiredCall(node, origin, eventArguments)};
  }
  // Lists may nest, so that a template can put its own calls around those that it is given.
  std::vector<WiredCall> calls;
  for (const Node& item : node.Items()) {
    const std::vector<WiredCall> more = ReadAll(item, origin, eventArguments);
    calls.insert(calls.end(), more.begin(), more.end());
  }
  return calls;
}

WiredCall::WiredCall(const Node& node, ReadOrigin origin,
                     std::span<const std::type_info* const> eventArguments) {
  if (node.IsText()) {
    Aim(node.Text(), node, origin);
    // Aim throws when it finds no action, so `_action` is set from here on.
    if (!BeginsWith(eventArguments, _action->parameters)) {
      node.Fail(fmt::format("'{}' needs an argument", node.Text()));
    }
    return;
  }
  if (node.Entries().size() != 1) {
    node.Fail("expected one action with its argument");
  }
  const auto& [text, argument] = node.Entries().front();
  Aim(text, node, origin);
  if (_action->readArgument == nullptr) {
    node.Fail(fmt::format("'{}' takes no argument from content", text));
  }
  _argument = _action->readArgument(argument, origin);
}

// "Path:Type.Action", "Type.Action" or "Path:Action".
void WiredCall::Aim(const std::string& text, const Node& node, ReadOrigin origin) {
  const std::size_t colon = text.find(':');
  const std::string path = colon == std::string::npos ? "" : text.substr(0, colon);
  // Without a colon, npos + 1 wraps to 0 and the whole text is the member. "Door:Lock.Open" gives
  // the path "Door", the type "Lock" and the action "Open".
  const std::string member = text.substr(colon + 1);
  const std::size_t dot = member.rfind('.');
  const std::string action = member.substr(dot + 1);
  if (dot == std::string::npos) {
    _target = ResolveObject(path.empty() ? "." : path, node, origin);
    _action = BuiltIn(DescribeObject).FindAction(action);
  } else {
    const std::string typeName = member.substr(0, dot);
    const TypeInfo* type = Types::Named(typeName);
    if (type == nullptr) {
      node.Fail(fmt::format("unknown component '{}'", typeName));
    }
    _action = type->FindAction(action);
    if (type->isComponent) {
      _target = ResolveComponent(path + ':' + typeName, node, origin, type->isInstance,
                                 typeid(Component));
      // The type's own action wins over a built-in one of the same name.
      _action = _action != nullptr ? _action : BuiltIn(DescribeComponent).FindAction(action);
    } else {
      // For a type that is no component, the path names a data asset. The check below makes sure
      // that the action is only ever invoked on an object of the type it belongs to.
      _target = ReadValue<Ref<DataAsset>>(node.WithText(path));
      if (!type->isInstance(*_target)) {
        node.Fail(fmt::format("'{}' is no {}", path, typeName));
      }
    }
  }
  if (_action == nullptr) {
    node.Fail(fmt::format("unknown action '{}'", text));
  }
}

void WiredCall::Invoke(std::span<const std::any> eventArguments) const {
  if (_target) {
    // An argument from content replaces all those of the event. The span points into this call,
    // which must therefore outlive the action; Event::Emit ensures that by looping over a copy of
    // its calls.
    const auto arguments = _argument.has_value() ? std::span(&_argument, 1) : eventArguments;
    Guarded([&] { _action->invoke(*_target, arguments); });
  }
}

void WiredCall::Remap(const CopyMap& map) {
  // A target that is not in the map was not copied, so the call keeps aiming at the original.
  if (const auto copy = map.find(_target.Get()); copy != map.end()) {
    _target = copy->second;
  }
  if (_argument.has_value()) {
    _argument = _action->copyArgument(_argument, map);
  }
}

}  // namespace engine
