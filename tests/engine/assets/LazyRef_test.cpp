/*
 * Exercises references that name an asset file and load it only when they are first tested or
 * followed. A small asset type holding a list of them is registered with the reflection system, so
 * each test can write holder files into a temporary assets folder and read them back through
 * Resources. The tests then watch when a target enters and leaves the set of loaded assets. They
 * also separate the mistakes that make the holder itself fail to load from those reported only
 * once a reference is used.
 */
#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/assets/LazyRef.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/TempAssets.h"

namespace engine {
namespace {

class Shelf : public Asset {
public:
    std::vector<LazyRef<GameObject>> looks;
    void Reflect(Reflector& r) override {
        Asset::Reflect(r);
        r.Field("looks", looks);
    }
};
// The quoted name, not the class name, is what the "type" member of a JSON file must say to get a
// Shelf.
ENGINE_REGISTER_TYPE(Shelf, "TestLazyShelf")

constexpr const char* kLook = R"({"name": "Look", "children": [{"name": "Hat", "id": "hat"}]})";

TEST(LazyRef, LoadsTheNamedFileAtFirstUseAndKeepsItWhileTheHolderIsUsed) {
    testing_support::TempAssets assets;
    assets.Write("Looks/A", kLook);
    assets.Write("Looks/B", kLook);
    assets.Write("Shelf", R"({"type": "TestLazyShelf", "looks": [{"asset": "Looks/A"}, {"asset": "Looks/B", "ref": "hat"}, null]})");

    Ref<Shelf> shelf = Resources::Load<Shelf>("Shelf");
    ASSERT_TRUE(shelf);
    // The null entry keeps its place in the list, so the indices below match the order in the
    // file.
    ASSERT_EQ(shelf->looks.size(), 3u);
    EXPECT_FALSE(Resources::IsLoaded("Looks/A"));
    EXPECT_FALSE(Resources::IsLoaded("Looks/B"));

    // Testing a reference for truth is already a use: it loads the file.
    ASSERT_TRUE(shelf->looks[0]);
    EXPECT_EQ(shelf->looks[0]->name(), "Look");
    EXPECT_TRUE(Resources::IsLoaded("Looks/A"));
    EXPECT_FALSE(Resources::IsLoaded("Looks/B")) << "only what is followed";
    // The "ref" picks the object with that id inside the file, so this is the child Hat and not
    // the root Look.
    EXPECT_EQ(shelf->looks[1]->name(), "Hat");
    EXPECT_FALSE(shelf->looks[2]);
    // A null reference tests false, but following it throws instead of giving a null pointer.
    EXPECT_THROW(shelf->looks[2]->name(), MissingReference);

    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(Resources::IsLoaded("Looks/A")) << "held through the shelf, as a plain reference is";
    // The shelf was what held Looks/A, so once it is released a single unload removes both of
    // them.
    shelf = nullptr;
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(Resources::IsLoaded("Looks/A"));
    EXPECT_FALSE(Resources::IsLoaded("Shelf"));
}

TEST(LazyRef, HoldsItsTargetLikeAReferenceAndLoadsAFileForgottenAgain) {
    testing_support::TempAssets assets;
    assets.Write("Looks/A", kLook);
    LazyRef<GameObject> look;
    look.Name("Looks/A", "");
    ASSERT_TRUE(look);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(Resources::IsLoaded("Looks/A")) << "held from outside";
    Resources::Clear();
    // This has to come before the truth test on the next line, which loads the file again.
    ASSERT_FALSE(look.loaded());
    ASSERT_TRUE(look);
    EXPECT_TRUE(Resources::IsLoaded("Looks/A"));
}

TEST(LazyRef, WrongNamesFailTheHolderWithTheFieldAndBadFilesAreSaidOnceAtUse) {
    testing_support::TempAssets assets;
    assets.Write("Looks/Broken", R"({"name": "Look", "components": [{"type": "NoSuchComponent"}]})");
    assets.Write("Looks/Setting", R"({"type": "TestLazyShelf"})");
    struct Case {
        const char* looks;
        const char* message;
    };
    const Case wrong[] = {
        {R"([{"asset": "Looks/Missing"}])", "looks[0]: the asset 'Looks/Missing' cannot be loaded"},
        {R"([{"asset": "../Outside"}])", "looks[0]: the asset path \"../Outside\" is not a valid resource path"},
        {R"([{"ref": "local"}])", "looks[0]: expected a reference to another file"},
        {R"([{"asset": 7}])", "looks[0]: expected a reference to another file"},
    };
    for (const Case& c : wrong) {
        SCOPED_TRACE(c.looks);
        LogCapture log;
        // The same path is rewritten for each case, so a failed load must not be remembered: the
        // next Load has to read the new text.
        assets.Write("Shelf", std::string(R"({"type": "TestLazyShelf", "looks": )") + c.looks + "}");
        EXPECT_EQ(Resources::Load("Shelf"), nullptr);
        EXPECT_TRUE(log.Contains("Shelf.json")) << "the file is named";
        EXPECT_TRUE(log.Contains(c.message));
    }

    assets.Write("Shelf", R"({"type": "TestLazyShelf", "looks": [{"asset": "Looks/Broken"}, {"asset": "Looks/Setting"}]})");
    Ref<Shelf> shelf = Resources::Load<Shelf>("Shelf");
    ASSERT_TRUE(shelf) << "the named files exist; what they hold is read at use";
    // Capturing starts after the holder has loaded, so the counts below cover only errors raised
    // at use.
    LogCapture log;
    EXPECT_FALSE(shelf->looks[0]);
    // Repeated on purpose: with the counts of 1 below, it shows that a second use of a broken file
    // stays silent.
    EXPECT_FALSE(shelf->looks[0]);
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchComponent"), 1) << "the loader names the bad value once";
    EXPECT_EQ(log.Count(LogLevel::Error, "'Looks/Broken' cannot be loaded"), 1);
    EXPECT_FALSE(shelf->looks[1]);
    EXPECT_TRUE(log.Contains("does not fit the reference")) << "a setting where a template belongs";
}

}  // namespace
}  // namespace engine
