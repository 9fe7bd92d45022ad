/*
 * Loads the sprites of a vehicle's colour and puts them on its renderers one after another. At the
 * start it uses the saved colour; later callers pass their own to LoadAsync.
 */
#include "services/vehicles/TransportSkin.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "services/content/IContentProvider.h"
#include "services/progress/SaveProfil.h"

void TransportSkin::Describe(Schema<TransportSkin>& schema) {
  schema.Field("_details", &TransportSkin::_details);
  schema.Field("_transportId", &TransportSkin::_transportId);
}

void TransportSkin::WhenStarted() {
  LoadAsync(SaveProfil::LoadColor(_transportId), DestroyToken());
}

Task<> TransportSkin::LoadAsync(int idColor, CancellationToken token) {
  const auto content = AllServices::Single<IContentProvider>();
  const Ref<CarConfig> car = content->Cars().at(_transportId);
  // With four skins, -1 and 4 both become 0. The corrected number is what gets saved below, so a
  // bad saved value is replaced as well.
  if (idColor < 0 || idColor >= std::ssize(car->Skins)) {
    idColor = 0;
  }
  // Saved before the loading, so the choice holds even if the pictures are cancelled or fail.
  SaveProfil::SaveColor(_transportId, idColor);

  const auto scope = Owner().Find<IDrivenVehicle>() ? ContentScope::World : ContentScope::Garage;
  // The caller's token may outlive this component, so its own destruction must stop the loading
  // too.
  const auto loading = CancellationSource::Linked({token, DestroyToken()});
  for (std::size_t index = 0; index < _details.size(); ++index) {
    // An empty slot is skipped but keeps its index, so the later details still match their
    // sprites.
    if (const Ref<SpriteRenderer> detail = _details[index]) {
      const AssetReference<Sprite>& picture = car->Skins.at(idColor).LoadableAsset.at(index);
      const Ref<Sprite> sprite = co_await content->LoadAssetAsync(picture, scope, loading.Token());
      detail->SetSprite(sprite);
    }
  }
}
