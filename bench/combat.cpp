// Cost of a frame of the combat framework: 20 soldiers fighting with projectiles in flight.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/framework/combat/CombatTestField.h"

namespace {

using AI = GenericMainCharacter::cAIType;

// Two lines of ten soldiers five apart, each side firing at the other; life is topped up every frame so
// the fight never ends. Reported per frame.
void BM_TwentySoldiersFighting(benchmark::State& state) {
    CombatTestField field;
    field.grenades = true;
    NavMeshBuildInput ground;
    ground.AddGround(Vector3::zero, 80.0f, 80.0f);
    NavMeshSettings settings;
    settings.cellSize = 0.25f;
    settings.tileSize = 48;
    field.engine.GetModule<NavigationWorld>()->Bake(ground, settings);
    field.MainCamera();
    std::vector<MainCharacter*> soldiers;
    for (int i = 0; i < 10; ++i) {
        const float x = static_cast<float>(i - 5) * 2.0f;
        const std::vector<WeaponSpec> weapons = {
            WeaponSpec{.type = i % 3 == 0 ? GenericWeapon::WeaponType::grenadeLauncher
                                          : GenericWeapon::WeaponType::machinegun,
                       .ammunition = 100000,
                       .shootMinTime = 0.1f}};
        MainCharacter* enemy = field.Soldier("Enemy", Vector3(x, 1, 2.5f), AI::enemy, weapons);
        enemy->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
        soldiers.push_back(enemy);
        soldiers.push_back(field.Soldier("Partner", Vector3(x, 1, -2.5f), AI::partner, weapons));
    }
    field.engine.Step(50);
    for (auto _ : state) {
        field.engine.Step(1);
        for (MainCharacter* s : soldiers) {
            if (s->GetDeadState()) s->Resurrect("bench");
            s->SetLife(100.0f);  // nobody grows scared and runs off the field
        }
    }
    int flying = 0;
    double shots = 0.0;
    for (MainCharacter* s : soldiers) {
        flying += field.ActiveBullets(s);
        shots += 100000.0 - s->GetActualWeaponActualBullets();
    }
    state.counters["bullets_in_flight"] = static_cast<double>(flying);
    state.counters["shots"] = shots;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwentySoldiersFighting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
