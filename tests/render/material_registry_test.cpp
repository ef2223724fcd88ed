/*
 * Checks how MaterialManager fills its static registry of materials by name. Adding the component
 * to an active object runs the set-up at once, which looks up each asset of kSetupOrder and
 * registers the engine's shared material. The isSetup flag then keeps a further TrySetup from
 * doing anything until it is cleared. The tests change the package or a manager field before that
 * moment, since later changes would not be picked up.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "look_fixture.h"
#include "support/log_capture.h"

namespace {

using look_test::LookTest;

// Reads the keys by index, so the result keeps the order of registration and can be compared with
// kSetupOrder directly.
std::vector<MaterialName> RegisteredNames() {
  std::vector<MaterialName> names;
  for (int i = 0; i < MaterialManager::Materials.Length(); ++i) names.push_back(MaterialManager::Materials.GetKeyByIndex(i));
  return names;
}

class MaterialRegistryTest : public LookTest {};

TEST_F(MaterialRegistryTest, SetupRegistersTheSharedAssetsInSetupOrderWithoutLaserSafe) {
  auto* manager = engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
  ASSERT_EQ(MaterialManager::m_materialManager, manager);
  ASSERT_TRUE(MaterialManager::isSetup);

  const std::vector<MaterialName> expected(std::begin(MaterialManager::kSetupOrder), std::end(MaterialManager::kSetupOrder));
  EXPECT_EQ(RegisteredNames(), expected);
  for (MaterialName name : expected) {
    // The registered material is the engine's shared one: a property written through the registry is
    // what every renderer using the asset draws with.
    EXPECT_EQ(MaterialManager::Materials[name].operator std::shared_ptr<engine::Material>(),
              engine::Material::Find(material_names::Name(name)))
        << material_names::Name(name);
  }
}

TEST_F(MaterialRegistryTest, LaserSafeAndMissingAssetsAnswerNoMaterialWithTheRegistryWarning) {
  // The file has to go before UsePackage, so that the package is loaded without it.
  std::filesystem::remove(m_package.Path() / "Materials/Portal.json");
  UsePackage();
  testing_support::LogCapture log;
  engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();

  EXPECT_TRUE(log.Contains("there is no material \"Portal\""));
  EXPECT_FALSE(MaterialManager::Materials.ContainsKey(MaterialName::Portal));
  // Drops the messages of the set-up, so the count below covers only the two lookups, one warning
  // each.
  log.Clear();
  for (MaterialName name : {MaterialName::LaserSafe, MaterialName::Portal}) {
    EXPECT_EQ(MaterialManager::Materials.Item(name), nullptr);
  }
  EXPECT_EQ(log.Count("SMDT: attempt to get value from a SmartDict using the invalid key"), 2u);
  EXPECT_NE(MaterialManager::Materials.Item(MaterialName::General), nullptr);
}

TEST_F(MaterialRegistryTest, ASceneFieldNamesTheAssetRegisteredUnderItsName) {
  WriteMaterial("EnemyOfWorld9");
  UsePackage();
  auto* object = engine::GameObject::Create("MaterialManager");
  // An inactive object holds back the set-up. That leaves time to fill the field, and
  // SetActive(true) then registers with the new name.
  object->SetActive(false);
  auto* manager = object->AddComponent<MaterialManager>();
  manager->enemyMasterMaterial = "EnemyOfWorld9";
  object->SetActive(true);

  EXPECT_EQ(MaterialManager::Materials.Item(MaterialName::Enemy), engine::Material::Find("EnemyOfWorld9"));
  EXPECT_EQ(MaterialManager::Materials.Item(MaterialName::Mover), engine::Material::Find("Mover"));
}

TEST_F(MaterialRegistryTest, ASecondManagerDestroysItselfAndSetupRunsOnceUntilCleared) {
  auto* first = engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
  auto* firstGeneral = MaterialManager::Materials.Item(MaterialName::General).get();
  auto* second = engine::GameObject::Create("MaterialManager (2)");
  second->AddComponent<MaterialManager>();
  // The surplus object is gone only after a frame has passed.
  Frame();
  EXPECT_EQ(MaterialManager::m_materialManager, first);
  EXPECT_EQ(S().Find("MaterialManager (2)"), nullptr);

  // A repeated set-up after a content check builds a new registry over the same assets.
  MaterialManager::Materials.Remove(MaterialName::General);
  // With isSetup still true this does nothing, so the removed entry stays missing.
  first->TrySetup();
  EXPECT_FALSE(MaterialManager::Materials.ContainsKey(MaterialName::General));
  // Clearing the flag lets the next call rebuild all 24 entries. General is the same pointer as
  // before, because the assets were not loaded again.
  MaterialManager::isSetup = false;
  first->TrySetup();
  EXPECT_EQ(MaterialManager::Materials.Item(MaterialName::General).get(), firstGeneral);
  EXPECT_EQ(MaterialManager::Materials.Length(), 24);
}

TEST_F(MaterialRegistryTest, TheRegistryFromAssetsMatchesASetUpManager) {
  const MaterialManager::MaterialRegistry fromAssets = MaterialManager::RegistryFromAssets();
  engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
  ASSERT_EQ(fromAssets.Length(), MaterialManager::Materials.Length());
  // Items are asked of a mutable copy, as the registry returned above is held const.
  auto copy = fromAssets;
  for (MaterialName name : MaterialManager::kSetupOrder) EXPECT_EQ(copy.Item(name), MaterialManager::Materials.Item(name));
}

}  // namespace
