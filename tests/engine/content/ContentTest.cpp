/*
 * Checks how YAML content becomes objects, components and assets, and how scenes and handles
 * govern their lives. The fixture registers Pet and Recipe, whose schemas tell the reader which
 * keys, actions and checks they have. The tests define small documents by name through
 * ContentFiles, spawn or load them, and look at the fields that result. Together they cover
 * references, templates with parameters and repeats, events wired by name, delayed calls, error
 * positions, the release of assets, and scene changes.
 */
#include "engine/content/CallByName.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Event.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/content/Types.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, VeryGlad };

class Recipe : public DataAsset {
 public:
  static void Describe(Schema<Recipe>& schema) { schema.Field("eggs", &Recipe::eggs); }

  int eggs = 0;
};

// Holds a reference inside a list element, so that the tests can see references found and copied
// below the top level of a component.
struct Friend {
  static void Describe(Schema<Friend>& schema) { schema.Field("who", &Friend::who); }

  Ref<GameObject> who;
};

class Pet : public Component {
 public:
  static void Describe(Schema<Pet>& schema) {
    schema.Field("food", &Pet::food);
    schema.Field("mood", &Pet::mood);
    schema.Field("mate", &Pet::mate);
    schema.Field("friends", &Pet::friends);
    schema.Field("recipe", &Pet::recipe);
    schema.Field("toy", &Pet::toy);
    schema.Field("onFed", &Pet::onFed);
    // Lets content write `Pet: bone` in place of `Pet: {food: bone}`.
    schema.Shorthand("food");
    schema.Action("Eat", &Pet::Eat);
    schema.Action("Nap", &Pet::Nap);
    // An exception thrown here must reach the loader's caller as a ContentError with the file and
    // line, which the "not edible" case expects.
    schema.Check([](const Pet& pet) {
      if (pet.food == "stone") {
        throw std::runtime_error("not edible");
      }
    });
  }

  void Eat(const std::string& meal) { food += meal; }
  void Nap() { ++naps; }

  std::string food;
  Mood mood = Mood::Calm;
  Ref<Pet> mate;
  std::vector<Friend> friends;
  Ref<Recipe> recipe;
  Ref<Template> toy;
  Event<std::string> onFed;
  int naps = 0;
  std::string mateFoodAtWaking;

 protected:
  // Copies the mate's food at the moment of waking, because a later look could not tell whether
  // the reference was already set by then.
  void WhenAwake() override { mateFoodAtWaking = mate ? mate->food : ""; }
};

class ContentTest : public testing::Test {
 protected:
  ContentTest() {
    // Content can name a component or an asset type only once it is registered, so this comes
    // before any test spawns something.
    Types::Add<Pet>();
    Types::Add<Recipe>();
  }

  static Ref<Pet> PetAt(const Ref<GameObject>& root, std::string_view path) {
    return root->FindChild(path)->Find<Pet>();
  }

  TestApp app;
};

TEST_F(ContentTest, ReferencesAreSetBeforeAnythingWakesAndFollowACopy) {
  // Cat comes before Dog yet names it as its mate, so names can only be resolved once both exist.
  // The path `..` means the parent, here the home itself.
  const Ref<GameObject> home = app.Spawn(R"(
children:
  Cat: {Pet: {mate: Dog, mood: very-glad, friends: [{who: Dog}, {who: ..}], recipe: {eggs: 2}}}
  Dog: {Pet: bone, position: [1, 2]}
)");
  const Ref<GameObject> stranger = GameObject::Create("Stranger");
  // An object outside the tree that is copied, so the copy must keep pointing at this very one.
  PetAt(home, "Cat")->friends.push_back({stranger});

  const Ref<GameObject> copy = Instantiate(*home, {.position = Vec3(10, 0, 0)});

  const Ref<Pet> cat = PetAt(copy, "Cat");
  EXPECT_EQ(cat->mateFoodAtWaking, "bone");
  EXPECT_EQ(cat->mood, Mood::VeryGlad);
  // Dog stands at (1, 2) within a copy placed at (10, 0, 0), which gives (11, 2, 0). The
  // original's Dog would be at (1, 2, 0).
  EXPECT_EQ(cat->mate->Owner().Position(), Vec3(11, 2, 0));
  EXPECT_EQ(cat->friends[0].who, copy->FindChild("Dog"));
  EXPECT_EQ(cat->friends[1].who, copy);
  EXPECT_EQ(cat->friends[2].who, stranger);
  // The recipe is an asset, so the copy shares it and does not get its own.
  EXPECT_EQ(cat->recipe, PetAt(home, "Cat")->recipe);
  EXPECT_EQ(cat->recipe->eggs, 2);
}

TEST_F(ContentTest, TemplatesExtendRepeatAndTakeParameters) {
  ContentFiles::Define("pair", R"(
params: {food: ~, mood: Calm, toy: false}
Pet: {food: $food, mood: $mood, mate: Baby}
children:
  Baby: {Pet: small $(food)}
  Toy: {if: $toy}
)");
  // In a repeat `n` counts from 1 and `i` from 0: Pen2 takes fish and toys[1], which is true, so
  // only it has a Toy. The inner repeat is named `pen`, so its count is `pen_n` and does not hide
  // the outer one.
  const Ref<GameObject> zoo = app.Spawn(R"(
params: {foods: [hay, fish], toys: [false, true]}
children:
  Pen$(n):
    each: $foods
    from: pair
    with: {food: $it, toy: $toys.i}
    Pet: {mood: VeryGlad, friends: [{each: 2, as: pen, who: Pen$(pen_n)}]}
)");

  EXPECT_EQ(PetAt(zoo, "Pen2")->food, "fish");
  EXPECT_EQ(PetAt(zoo, "Pen2")->mate->food, "small fish") << "the nearest Baby is its own";
  // What is written beside `from` wins over the template, whose mood parameter was left at Calm.
  EXPECT_EQ(PetAt(zoo, "Pen1")->mood, Mood::VeryGlad);
  EXPECT_EQ(PetAt(zoo, "Pen1")->friends.at(1).who, zoo->FindChild("Pen2"));
  EXPECT_FALSE(zoo->FindChild("Pen1/Toy"));
  EXPECT_TRUE(zoo->FindChild("Pen2/Toy"));
  // Parameters can also be given in the address itself, after a question mark.
  EXPECT_EQ(Assets::Load<Template>("pair?food=nuts")->Root().Find<Pet>()->food, "nuts");
}

TEST_F(ContentTest, ARepeatWithinARepeatGivesOneList) {
  ContentFiles::Define("seats", R"(
seats: [front, {each: [A, B], as: row, yield: {each: 2, yield: $(row)$(n)}}]
)");
  const auto seats = ReadValue<std::vector<std::string>>(ContentFiles::Document("seats")["seats"]);
  // The inner lists are joined into the outer one in place, so there is no nesting left, and each
  // inner count starts again at 1.
  EXPECT_THAT(seats, testing::ElementsAre("front", "A1", "A2", "B1", "B2"));
}

TEST_F(ContentTest, WiredEventsCallActionsAndCanBeInspected) {
  const Ref<GameObject> home = app.Spawn(R"(
Pet:
  onFed:
    - Dog:Pet.Eat
    - Dog:Pet.Eat: " and cake"
    - [Pet.Nap, Dog:SetActive: false]
children:
  Dog: {Pet: }
)");
  const Event<std::string>& fed = home->Find<Pet>()->onFed;
  // The first call passes the event's value to Eat and the second its own fixed text, so Dog's
  // food becomes "soup" and then "soup and cake".
  fed.Emit("soup");

  EXPECT_EQ(PetAt(home, "Dog")->food, "soup and cake");
  EXPECT_EQ(home->Find<Pet>()->naps, 1);
  EXPECT_FALSE(home->FindChild("Dog")->IsActive());
  EXPECT_EQ(fed.WiredCalls()[0].ActionName(), "Eat");
  EXPECT_EQ(fed.WiredCalls()[0].Target(), PetAt(home, "Dog"));

  home->FindChild("Dog")->DestroyNow();
  // The calls to the destroyed Dog are passed over, and the Nap listed between them still runs.
  fed.Emit("more");
  EXPECT_EQ(home->Find<Pet>()->naps, 2);
}

TEST_F(ContentTest, DelayedCallsEndWithTheirComponent) {
  const Ref<Pet> kept = app.Spawn("Pet:")->Find<Pet>();
  const Ref<Pet> gone = app.Spawn("Pet:")->Find<Pet>();
  CallLater(*kept, "Nap", 0.5F);
  // Takes back only what is waiting now: the Nap asked for after it still runs, which gives one in
  // all.
  CancelCalls(*kept);
  CallLater(*kept, "Nap", 0.5F);
  CallLater(*gone, "Nap", 0.5F);
  gone->Owner().Destroy();
  app.Advance(1);

  EXPECT_EQ(kept->naps, 1);
  // An unknown name is refused at the call and not half a second later, when it would be hard to
  // trace.
  EXPECT_THROW(CallLater(*kept, "Fly", 1), std::invalid_argument);
}

TEST_F(ContentTest, BrokenContentNamesItsFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Pet: a: b", "not allowed"},
      {"Dragon: {}", "unknown component 'Dragon'"},
      {"colour: red", "no 'colour'"},
      {"Pet: {wings: 2}", "no field 'wings'"},
      {"Pet: {mood: grim}", "not one of"},
      {"Pet: {recipe: {eggs: many}}", "expected a whole number"},
      {"Pet: {recipe: nowhere}", "no content file 'nowhere.yaml'"},
      {"Pet: {recipe: ../../etc/passwd}", "no content file"},
      {"Pet: {mate: Nobody}", "no object 'Nobody'"},
      {"Pet: {onFed: Pet.Fly}", "unknown action"},
      {"Pet: {onFed: '.:SetActive'}", "needs an argument"},
      {"Pet: stone", "not edible"},
      {"Pet: $food", "unknown parameter 'food'"},
      {"Pet: {toy: broken}", "includes itself"},
      {"Pet: {toy: 'broken?flag'}", "the argument 'flag' has no value"},
      {"from: broken", "includes itself"},
      {"tag: twice", "given twice"},
  };
  for (const auto& [line, problem] : cases) {
    const auto load = [&] {
      ContentFiles::Define("broken", "tag: Toy\n" + line);
      Assets::Load<Template>("broken");
    };
    EXPECT_THAT(load, ThrowsMessage<ContentError>(testing::AllOf(
                          testing::StartsWith("broken.yaml:2:"), HasSubstr(problem))))
        << line;
  }
}

TEST_F(ContentTest, AnAssetLivesUntilItsLastHandleIsReleased) {
  ContentFiles::Define("cake", "{type: Recipe, eggs: 3}");
  const AssetHandle first = Assets::Request<Recipe>("cake");
  const AssetHandle second = Assets::Request<Recipe>("cake");
  const AssetHandle missing = Assets::Request<Recipe>("pie");
  // Awaiting a failed load completes without throwing, and the failure is then found in the
  // status.
  app.Await(missing.Completion());
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(missing.Status(), LoadStatus::Failed);
  const int loaded = Assets::LoadedCount();

  first.Release();
  // A second release of one handle must not count, or the asset would go while the other handle
  // still holds it.
  first.Release();
  EXPECT_EQ(Assets::LoadedCount(), loaded);
  second.Release();
  EXPECT_EQ(Assets::LoadedCount(), loaded - 1);
  // The handle whose load failed was not released, so it still counts as open.
  EXPECT_EQ(AssetHandle::OpenCount(), 1);
}

TEST_F(ContentTest, AnInlineAssetIsForgottenWithItsFileUnlessAReferenceNamesIt) {
  ContentFiles::Define("cake", "params: {eggs: 2}\nnow: {eggs: 1}\nlater: {eggs: $eggs}");
  const auto later = [](std::string_view document) {
    return ReadValue<AssetReference<Recipe>>(ContentFiles::Document(document)["later"]).address;
  };
  // An asset written inline has an address of its own, which can be looked up like a document's.
  const std::string loaded =
      ReadValue<Ref<Recipe>>(ContentFiles::Document("cake")["now"])->Address();
  const std::string named = later("cake");
  ContentFiles::ForgetDocuments();
  EXPECT_FALSE(ContentFiles::HasDocument(loaded));
  // Only the address of this one was read before the documents were forgotten, and it must still
  // load, with the parameter's default of 2.
  EXPECT_EQ(Assets::Load<Recipe>(named)->eggs, 2);
  EXPECT_EQ(later("cake"), named);
  EXPECT_EQ(Assets::Load<Recipe>(later("cake?eggs=3"))->eggs, 3);
}

TEST_F(ContentTest, ScenesReplaceOrJoinEachOtherAndKeptObjectsStay) {
  ContentFiles::Define("Den", "children: {Fox: {}, Cub: {}}");
  ContentFiles::Define("Nest", "children: {Owl: {}}");
  std::vector<std::string> notices;
  Scenes::ActiveChanged().Subscribe(App::Current(), [&](const auto& from, const auto& to) {
    notices.push_back(from + '>' + to);
  });
  app.LoadScene("Den");
  World::FindObject("Cub")->KeepAcrossScenes();

  app.Await(Scenes::LoadAsync("Nest"));
  EXPECT_FALSE(World::FindObject("Fox"));
  EXPECT_TRUE(World::FindObject("Cub"));

  app.Await(Scenes::LoadAsync("Den", LoadMode::Additive));
  EXPECT_TRUE(World::FindObject("Fox") && World::FindObject("Owl"));
  app.Await(Scenes::UnloadAsync("Den"));
  EXPECT_FALSE(World::FindObject("Fox"));

  // Both requests fail, one for an unknown scene and one for a scene already unloaded, and the
  // world stays as it was.
  EXPECT_THROW(app.Await(Scenes::LoadAsync("Cave")), ContentError);
  EXPECT_THROW(app.Await(Scenes::UnloadAsync("Den")), ContentError);
  EXPECT_TRUE(World::FindObject("Owl"));
  // The first change has no scene to come from. Joining or removing Den leaves Nest the active
  // scene, so neither gives a notice.
  EXPECT_THAT(notices, ElementsAre(">Den", "Den>Nest"));
}

}  // namespace
