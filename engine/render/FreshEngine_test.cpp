// A fresh Engine is a fresh game: every per-run setting, registry and cache
// the render layer can see starts at its default, and a nested engine leaves
// the outer engine's values as they were.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Culture.h"
#include "engine/services/Cursor.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Screen.h"

namespace {

// One per-run setting: a run changes it; `isDefault` tells a fresh run's value.
struct PerRunCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only characters googletest accepts there.
    const char* name;
    // Must move the setting off its default, or the isDefault checks that follow the change will
    // fail.
    void (*change)();
    // Reads whichever engine is current at the time of the call, which lets the same check serve
    // first, second, inner and outer engines.
    bool (*isDefault)();
};

// Googletest finds this by argument lookup and prints the case name in failures instead of the
// struct's raw bytes.
void PrintTo(const PerRunCase& c, std::ostream* os) {
    *os << c.name;
}

// Serves as the change step for the component registries: each instantiation converts to the plain
// function pointer that PerRunCase holds.
template <class T>
void AddOnNewObject() {
    GameObject::Create("Owner")->AddComponent<T>();
}

// Each row pairs a change with a check of the default. To cover a new per-run service, add a row
// here; both parameterised tests pick it up.
const PerRunCase kCases[] = {
    {"Screen",
     [] {
         Screen::SetSize(800, 600);
         Screen::SetDpi(144.0f);
         Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
         Screen::SetOrientation(ScreenOrientation::Portrait);
         Screen::SetFullScreen(true);
     },
     [] {
         return Screen::width() == 1280 && Screen::height() == 720 && Screen::dpi() == 96.0f &&
                Screen::sleepTimeout() == SleepTimeout::SystemSetting &&
                Screen::orientation() == ScreenOrientation::LandscapeLeft && !Screen::fullScreen();
     }},
    {"Cursor",
     [] {
         Cursor::SetLockState(CursorLockMode::Locked);
         Cursor::SetVisible(false);
     },
     [] { return Cursor::lockState() == CursorLockMode::None && Cursor::visible(); }},
    {"Culture", [] { Culture::SetCurrent("es-ES"); },
     [] { return Culture::current().empty() && Culture::ToString(2.5f) == "2.5"; }},
    {"QualitySettings",
     [] {
         // Level 0 and a sync count of 0 both differ from the expected defaults, 2 and 1.
         QualitySettings::SetQualityLevel(0);
         QualitySettings::SetVSyncCount(0);
     },
     [] { return QualitySettings::GetQualityLevel() == 2 && QualitySettings::vSyncCount() == 1; }},
    {"RenderSettings",
     [] {
         RenderSettings::SetFog(true);
         RenderSettings::SetFogDensity(0.5f);
         RenderSettings::SetAmbientLight(Color(1, 0, 0, 1));
     },
     [] {
         return !RenderSettings::fog() && RenderSettings::fogDensity() == 0.01f &&
                RenderSettings::ambientLight() == Color(0.2f, 0.2f, 0.2f, 1.0f);
     }},
    {"Cameras", AddOnNewObject<Camera>, [] { return Camera::allCameras().empty(); }},
    {"Renderers", AddOnNewObject<MeshRenderer>, [] { return Renderer::allRenderers().empty(); }},
    {"Lights", AddOnNewObject<Light>, [] { return Light::allLights().empty(); }},
    {"LODGroups", AddOnNewObject<LODGroup>, [] { return LODGroup::allGroups().empty(); }},
    {"ParticleSystems", AddOnNewObject<ParticleSystem>, [] { return ParticleSystem::allSystems().empty(); }},
    {"TextMeshes", AddOnNewObject<TextMesh>, [] { return TextMesh::allTextMeshes().empty(); }},
    {"LensFlares", AddOnNewObject<LensFlare>, [] { return LensFlare::allFlares().empty(); }},
    {"Resources", [] { Resources::Register("Painted", World::current().CreateAsset<Material>()); },
     [] {
         LogCapture quiet;  // the miss is reported as a warning
         return Resources::Load<Material>("Painted") == nullptr;
     }},
    {"SceneManager",
     [] {
         SceneManager::SetBuildScenes({"menu", "city"});
         SceneManager::RegisterScene("city", [] { GameObject::Create("Town"); });
         // Loads at once rather than on the next step, so the scene is already active when the
         // check runs.
         SceneManager::LoadSceneNow("city");
     },
     [] {
         LogCapture quiet;  // the unknown scene is reported as an error
         // The operands' order matters. After the change the build list holds two scenes, so the
         // first comparison fails and the LoadSceneNow probe is skipped; it runs only when the
         // earlier checks pass.
         return SceneManager::sceneCountInBuildSettings() == 0 &&
                SceneManager::GetActiveScene().name.empty() && !SceneManager::LoadSceneNow("city");
     }},
};

class FreshEngine : public ::testing::TestWithParam<PerRunCase> {};

// Runs two engines one after the other. The inner scope destroys the first before the second is
// built, so a value that survives must have leaked out of the first run.
TEST_P(FreshEngine, StartsWithTheDefaultAfterARunThatChangedIt) {
    const PerRunCase& c = GetParam();
    {
        Engine first;
        ASSERT_TRUE(c.isDefault()) << "a first run starts at the default";
        c.change();
        // Stepping shows that the change outlives frame updates and was not just visible right
        // after the call.
        first.Step(2);
        ASSERT_FALSE(c.isDefault()) << "the change must be visible to the run that made it";
    }
    Engine second;
    EXPECT_TRUE(c.isDefault());
}

// Builds one engine while another is alive. The inner one must show defaults, and its end must
// bring the outer one's changed value back.
TEST_P(FreshEngine, NestedEngineStartsFreshAndLeavesTheOuterValue) {
    const PerRunCase& c = GetParam();
    Engine outer;
    c.change();
    {
        Engine inner;
        EXPECT_TRUE(c.isDefault()) << "the inner engine sees the outer run's value";
        inner.Step(2);
    }
    EXPECT_FALSE(c.isDefault()) << "the outer run lost its value when the inner engine ended";
    // Checks again after a frame, in case the restored value is lost once the outer engine runs.
    outer.Step(1);
    EXPECT_FALSE(c.isDefault());
}

// Builds one instance of each parameterised test for each row and names it after the row, for
// example a test ending in /Screen.
INSTANTIATE_TEST_SUITE_P(EveryService, FreshEngine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreshEngineScenes, AScheduledLoadStaysWithTheEngineThatAskedForIt) {
    Engine outer;
    SceneManager::RegisterScene("street", [] { GameObject::Create("Lamp"); });
    // LoadScene only schedules the load; it is carried out by a later Step, which leaves room to
    // nest an engine in between.
    SceneManager::LoadScene("street");
    {
        Engine inner;
        // The inner engine knows the same scene name, so a request that leaked into it would
        // succeed and be caught by the two checks below.
        SceneManager::RegisterScene("street", [] { GameObject::Create("Lamp"); });
        inner.Step(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "") << "the outer engine's load ran in the inner one";
        EXPECT_EQ(GameObject::Find("Lamp"), nullptr);
    }
    // The pending request must still be there once the inner engine is gone, and this step carries
    // it out.
    outer.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "street");
    EXPECT_NE(GameObject::Find("Lamp"), nullptr);
}

}  // namespace
