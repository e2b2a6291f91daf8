/*
 * Shows how three singleton bases differ in the way they find, create and lose their instance,
 * each through an empty component class derived from it. The fixture gives every test a fresh
 * engine with two empty scenes, the first one loaded, and Spawn() puts a component on a new object
 * there. Instances are reached through static calls, so what a class remembers is not tied to the
 * fixture; the constructor therefore clears the service's quit mark before a test reads it.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "core/HV_Singleton.h"
#include "core/SingletonDontDestroy.h"
#include "platform/Engine.h"

namespace {

class SceneManager : public Singleton<SceneManager> {};
class AppManager : public SingletonDontDestroy<AppManager> {};
class ServiceManager : public HalvaneSDK::HV_Singleton<ServiceManager> {};

constexpr float kFrame = 1.f / 60;

class SingletonTest : public testing::Test {
  protected:
    SingletonTest() {
        // An earlier test's engine destroyed its service on the way out.
        ServiceManager::ResetQuit();
        _engine.RegisterScene(0, "First", [](engine::Scene&) {});
        _engine.RegisterScene(1, "Second", [](engine::Scene&) {});
        _engine.LoadScene(0);
    }
    template <class T>
    T* Spawn(const char* name) {
        // The creation step runs inside AddComponent() here, so a rejected duplicate is already
        // dead when its pointer comes back.
        return _engine.CreateObject(name)->AddComponent<T>();
    }

    engine::Engine _engine;
};

TEST_F(SingletonTest, SceneSingletonIsFoundNeverCreated) {
    EXPECT_EQ(SceneManager::Instance(), nullptr);
    EXPECT_FALSE(SceneManager::Exists());
    auto* manager = Spawn<SceneManager>("stage");
    EXPECT_TRUE(SceneManager::Exists());
    EXPECT_EQ(SceneManager::Instance(), manager);

    // Reset() only forgets the pointer; the component stays in the scene, where the next
    // Instance() finds it.
    SceneManager::Reset();
    EXPECT_FALSE(SceneManager::Exists());
    EXPECT_EQ(SceneManager::Instance(), manager) << "found again by the search";
}

TEST_F(SingletonTest, AReadBeforeItsCreationStepRegistersTheComponentWhichKeepsItself) {
    SceneManager* early = nullptr;
    SceneManager* component = nullptr;
    // Creation steps wait until this callback returns, so Instance() has to find and register the
    // component first. When the step then runs, it must see that the registered instance is itself
    // and not take itself for a duplicate.
    _engine.Instantiate([&](engine::Transform*) {
        auto* object = _engine.CreateObject("stage");
        component = object->AddComponent<SceneManager>();  // creation step deferred
        early = SceneManager::Instance();
        return object;
    });
    EXPECT_EQ(early, component);
    EXPECT_TRUE(component->IsAlive());
    EXPECT_EQ(SceneManager::Instance(), component);
}

TEST_F(SingletonTest, ASecondSceneCopyRemovesOnlyItself) {
    auto* first = Spawn<SceneManager>("first");
    auto* second = Spawn<SceneManager>("second");
    EXPECT_FALSE(second->IsAlive());
    EXPECT_TRUE(second->GetGameObject().IsAlive());
    EXPECT_EQ(SceneManager::Instance(), first);
}

TEST_F(SingletonTest, SceneSlotEmptiesWithItsSceneAndFindsTheNextOne) {
    auto* first = Spawn<SceneManager>("first");
    EXPECT_EQ(SceneManager::Instance(), first);
    _engine.LoadScene(1);
    EXPECT_FALSE(SceneManager::Exists());
    EXPECT_EQ(SceneManager::Instance(), nullptr);
    auto* next = Spawn<SceneManager>("next");
    EXPECT_EQ(SceneManager::Instance(), next);
}

TEST_F(SingletonTest, AppSingletonIsCreatedOnFirstReadAndSurvivesSceneLoads) {
    AppManager* manager = AppManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->GetGameObject().GetScene(), &_engine.PersistentScene());
    EXPECT_EQ(manager->GetGameObject().Name(), "AppManager");
    _engine.LoadScene(1);
    _engine.Step(kFrame);
    EXPECT_EQ(AppManager::Instance(), manager);
    EXPECT_TRUE(manager->IsAlive());
}

TEST_F(SingletonTest, AnAppSingletonPlacedInASceneRegistersAndASecondCopyLosesItsObject) {
    auto* placed = Spawn<AppManager>("placed");
    EXPECT_EQ(AppManager::Instance(), placed);
    // Registering moves the object out of the loaded scene, which is what lets it outlast a scene
    // load.
    EXPECT_EQ(&placed->GetGameObject().GetScene(), &_engine.PersistentScene());

    auto* object = _engine.CreateObject("copy");
    object->AddComponent<AppManager>();
    EXPECT_FALSE(object->IsAlive());
    EXPECT_EQ(AppManager::Instance(), placed);
}

TEST_F(SingletonTest, ServiceIsFoundOrCreatedAndNeverHandedOutAfterADestruction) {
    ServiceManager* service = ServiceManager::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetGameObject().Name(), "ServiceManager");
    EXPECT_EQ(ServiceManager::Instance(), service);

    auto* other = Spawn<ServiceManager>("other");  // no creation step: both live
    EXPECT_TRUE(other->IsAlive());
    // Destroying the registered service sets the quit mark, so Instance() answers null even though
    // another copy is alive. Reset() does not lift that mark; ResetQuit() does.
    _engine.Destroy(&service->GetGameObject());
    EXPECT_TRUE(other->IsAlive());
    EXPECT_EQ(ServiceManager::Instance(), nullptr);
    ServiceManager::Reset();
    EXPECT_EQ(ServiceManager::Instance(), nullptr);
}

TEST_F(SingletonTest, ServiceInstanceFindsACopyInTheScene) {
    auto* placed = Spawn<ServiceManager>("placed");
    EXPECT_EQ(ServiceManager::Instance(), placed);
}

}  // namespace
