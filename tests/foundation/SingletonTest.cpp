/*
 * Compares four singleton bases by how an instance comes into being, whether it survives a scene
 * load and what Instance returns once it is destroyed. Each base gets its own small type, so that
 * the state of one does not affect the others, and Ref handles show when an object is gone.
 */
#include "engine/scene/RegisterTypes.hpp"
#include "foundation/singletons/Singleton.hpp"
#include "foundation/singletons/SingletonMono.hpp"
#include "foundation/singletons/SingletonMonoDontDestroy.hpp"
#include "foundation/singletons/UtilsSingleton.hpp"
#include "support/EngineTest.hpp"

struct Vault : SingletonMonoDontDestroy<Vault> {};
struct SteelVault : Vault {};
struct Gate : SingletonMono<Gate> {};
struct Herald : Singleton<Herald> {};
struct Steward : Utils::Singleton<Steward> {
    void CustomAwake() override { ++awakenings; }
    int awakenings = 0;
};

class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        // Registered by name so that a JSON template can create this derived type where a Vault is
        // asked for.
        RegisterTypes<SteelVault>();
        WriteContent("Scenes/Empty.json", R"({"objects": []})");
    }

    template <class T>
    static T& Place() {
        return SceneObject::Create("Placed").Add<T>();
    }
};

TEST_F(SingletonTest, APersistentManagerComesFromItsTemplateAndEndsForGood) {
    WriteContent("Managers/Vault.json", R"({"components": {"SteelVault": {}}})");
    const Ref vault = Vault::Instance();
    EXPECT_TRUE(dynamic_cast<SteelVault*>(vault.Get()));
    EXPECT_EQ(vault->Owner().Name(), "(singleton) Vault");
    LoadScene("Empty");
    ASSERT_EQ(Vault::Instance(), &*vault);

    DestroyNow(vault->Owner());
    // Once the persistent instance has been destroyed, even a newly placed one is not picked up.
    Place<Vault>();
    EXPECT_EQ(Vault::Instance(), nullptr);
}

TEST_F(SingletonTest, APersistentManagerWithoutATemplateIsSearchedForAgain) {
    // A failed search is not remembered: the instance placed afterwards is found.
    EXPECT_EQ(Vault::Instance(), nullptr);
    const Vault& placed = Place<Vault>();
    EXPECT_EQ(Vault::Instance(), &placed);
}

TEST_F(SingletonTest, ASceneManagerIsMadeOnDemandAndToleratesNoSecond) {
    EXPECT_TRUE(Gate::IsNull());
    const Ref first = Gate::Instance();
    EXPECT_EQ(first->Owner().Name(), "Gate");
    const Ref second = Place<Gate>();
    // The duplicate is removed by the next step, while the first stays.
    Step();
    EXPECT_TRUE(first && !second);

    LoadScene("Empty");
    EXPECT_TRUE(Gate::IsNull());
    // Unlike the persistent kinds, this one ends with its scene and is made afresh on the next
    // request.
    EXPECT_NE(Gate::Instance(), nullptr);
}

TEST_F(SingletonTest, AnOnDemandManagerOutlivesScenesAndWarnsOnceItIsGone) {
    const Ref herald = Herald::Instance();
    LoadScene("Empty");
    EXPECT_EQ(herald->Owner().Name(), "Herald (Singleton)");
    DestroyNow(herald->Owner());
    EXPECT_EQ(Herald::Instance(), nullptr);
    EXPECT_EQ(Logged(LogLevel::Warning, "[Singleton] Instance 'Herald' already destroyed. Returning null."), 1);
}

TEST_F(SingletonTest, ADuplicateOfARegisteredManagerStillRunsItsHook) {
    EXPECT_EQ(Steward::Instance(), nullptr);
    const Steward& first = Place<Steward>();
    const Ref second = Place<Steward>();
    // The hook runs for the duplicate as well, before the step that destroys it, so CustomAwake
    // must not assume that its object is the registered one.
    EXPECT_EQ(second->awakenings, 1);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Steward::Instance(), &first);
}
