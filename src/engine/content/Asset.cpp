/*
 * Builds a data asset from its document: the text under `type` picks the class, whose `TypeInfo`
 * creates the object, reads its fields and then checks them.
 */
#include "engine/content/Asset.h"

#include "engine/content/ContentFiles.h"
#include "engine/content/Types.h"

namespace engine {

Ref<DataAsset> DataAsset::Load(const std::string& address) {
  const Node document = ContentFiles::Document(address);
  if (!document.Has("type")) {
    document.Fail("a data asset names its class under 'type'");
  }
  const Node typeName = document["type"];
  const TypeInfo* type = Types::Named(typeName.Text());
  // A registered name is not enough: components and types without a `create` function are refused
  // too.
  if (type == nullptr || type->isComponent || type->create == nullptr) {
    typeName.Fail("unknown kind of data '" + typeName.Text() + "'");
  }
  const Ref<Object> object = type->create();
  object.SharedLifetime()->storage = detail::Storage::Shared;
  type->Read(object.Get(), document, nullptr, "type");
  type->Check(object.Get(), document);
  return object.As<DataAsset>();
}

}  // namespace engine
