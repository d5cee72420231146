/*
 * Builds the city's pooled objects and characters in code, together with the points where
 * characters appear. Build makes one template for each numbered pool and stores it with a copy
 * count in the KelObjectPool registry; it then makes the spawners, which name their pool by
 * number. Those numbers tie the two halves together: the same constants choose a template's kind,
 * its registry slot and the spawner that draws on it. Outbreak kinds are looked up in kKinds by
 * pool number, while the police and the ally are passed in directly. Two top-level objects go into
 * the caller's list, and everything else hangs below them.
 */
#include "game/city/CityPopulation.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/city/CityGenerator.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityObjects.h"
#include "game/city/CitySpawnRing.h"
#include "game/npc/AI.h"
#include "game/npc/ArrowObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/GrenadeObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/RemoveBody.h"
#include "game/player/TempAudioTimer.h"
#include "game/weapons/ShellEjection.h"

namespace {

// Shared by a character's root, its three body parts and its block collider; the fall collider is
// not put on it.
constexpr int kNpcLayer = 13;
constexpr int kSoundPlayers = 12;
constexpr int kGrenades = 6;
// Also the size of the arrow pool, because Build starts from this value and the arrow branch
// leaves it alone.
constexpr int kShells = 8;
constexpr int kNpcCopies = 4;
// More copies than the two spawners of a tier may ever hold together, so no officer in the streets is
// handed out again.
constexpr int kPoliceCopies = 5;
// The outbreak's spawn points stand in a line on one side of the player, this far out and spread this
// far along, and move to the other side with the spawn set.
constexpr float kSpawnSide = 30.0f;
// The step between neighbours in the line. Twelve outbreak spawners at 5 apart reach from -27.5 to
// 27.5.
constexpr float kSpawnSpread = 5.0f;
constexpr float kSpawnLift = 0.3f;  // above the player's middle; a new character settles on the ground
// The police come from the corners round the player.
constexpr float kPoliceCorner = 28.0f;

// What each NPC pool holds: the outbreak bosses first, then the outbreak zombies.
const CityPopulation::NpcKind kKinds[] = {
    {"Destroyer", {0.45f, 0.10f, 0.55f, 1}, 2000, &AI::tyrant},
    {"Infernal", {0.85f, 0.25f, 0.05f, 1}, 1500, &AI::infernal},
    {"Watcher", {0.20f, 0.20f, 0.70f, 1}, 1200, &AI::watcher},
    {"Fighter", {0.60f, 0.45f, 0.10f, 1}, 1200, &AI::fighter},
    {"Horror", {0.35f, 0.05f, 0.05f, 1}, 1500, &AI::horror},
    {"Katana", {0.15f, 0.15f, 0.15f, 1}, 1000, &AI::katana},
    {"Assassin", {0.50f, 0.00f, 0.30f, 1}, 1000, &AI::defensezombie},
    {"Zombie", {0.35f, 0.55f, 0.30f, 1}, 100, &AI::zombienormal},
    {"Zombie Runner", {0.45f, 0.60f, 0.25f, 1}, 80, &AI::zombie},
    {"Zombie Dog", {0.40f, 0.35f, 0.25f, 1}, 60, &AI::dogzombie},
    {"Zombie Brute", {0.25f, 0.45f, 0.25f, 1}, 250, &AI::zombienormal},
    {"Zombie Crawler", {0.50f, 0.55f, 0.40f, 1}, 70, &AI::zombie},
};
// The police that the wanted level sends, and an ally who follows the player.
const CityPopulation::NpcKind kPolice = {"Police", {0.10f, 0.16f, 0.45f, 1}, 150, &AI::swat};
// Differs from kPolice only in name and colour. What sets the two tiers apart in play is set on
// their spawners, in BuildPoliceSpawners.
const CityPopulation::NpcKind kPoliceSmg = {"Police SMG", {0.05f, 0.08f, 0.25f, 1}, 150, &AI::swat};
// Has no pool number, so Build makes its template but gives it no registry slot.
const CityPopulation::NpcKind kAlly = {"Ally", {0.70f, 0.62f, 0.40f, 1}, 200, &AI::followPlayer};

}  // namespace

// Appends two objects to roots, the pool and the spawners' parent, and leaves what the list
// already holds in place. The templates come first, then the spawners that refer to their pools by
// number.
void CityPopulation::Build(std::vector<GameObject*>& roots) {
    GameObject* poolObj = CityObjects::Make("KelObjectPool", nullptr);
    roots.push_back(poolObj);
    auto* pool = poolObj->AddComponent<KelObjectPool>();
    // The templates stay inactive; the pool hands out activated copies.
    GameObject* templates = CityObjects::Make("Pool Templates", poolObj);
    // Switched off before the first template is made under it, so no template is ever active in
    // the scene. The templates' own active flags are left alone.
    templates->SetActive(false);
    // Pool numbers are used directly as indices, so the highest, 32, needs 33 slots. The size is
    // set once, before the loops take references to slots; a later resize could leave such a
    // reference dangling.
    pool->objRegistry.resize(kMachineGunPolicePool + 1);
    // Covers pools 0 to 30. The two police pools lie beyond kKinds and are filled by their own
    // loop below.
    for (int i = 0; i <= kLastNpcPool; ++i) {
        MultiDimensionalPool& slot = pool->objRegistry[static_cast<size_t>(i)];
        GameObject* t = nullptr;
        int size = kShells;
        // The tests run from single pools to a range, and what is left becomes shells: pools 1 to
        // 15 and 18. The boss test has no upper bound of its own and relies on the loop ending at
        // kLastNpcPool.
        if (i == kSoundPool) {
            t = SoundPlayer(templates);
            size = kSoundPlayers;
        } else if (i == kGrenadePool) {
            t = Grenade(templates);
            size = kGrenades;
        } else if (i == kArrowPool) {
            t = Arrow(templates);
        } else if (i >= kFirstBossPool) {
            t = Npc(templates, i);
            size = kNpcCopies;
            // Characters must collide with the player, while shells must not. The sound, grenade
            // and arrow slots keep the field's default.
            slot.ignorePlayerCollision = false;
        } else {
            t = Shell(templates, i);
            slot.ignorePlayerCollision = true;
        }
        slot.template_ = t;
        slot.poolSize = size;
    }
    const std::pair<int, const NpcKind*> police[] = {{kPistolPolicePool, &kPolice},
                                                     {kMachineGunPolicePool, &kPoliceSmg}};
    for (const auto& [index, kind] : police) {
        MultiDimensionalPool& slot = pool->objRegistry[static_cast<size_t>(index)];
        // Calls the overload that takes a kind, since the one that takes a pool number would read
        // past the end of kKinds for 31 or 32.
        slot.template_ = Npc(templates, *kind, 1.0f);
        slot.poolSize = kPoliceCopies;
    }
    // The ally's template waits with the others.
    Npc(templates, kAlly, 1.0f);
    GameObject* spawners = CityObjects::Make("NPC Spawners", nullptr);
    roots.push_back(spawners);
    // The spawners become children of this object and are placed around its origin, so moving it
    // moves them all together.
    spawners->AddComponent<CitySpawnRing>();
    BuildSpawners(spawners);
    BuildPoliceSpawners(spawners);
}

GameObject* CityPopulation::SoundPlayer(GameObject* parent) {
    GameObject* go = CityObjects::Make("Sound Player", parent);
    auto* source = go->AddComponent<AudioSource>();
    // Keeps a copy silent when it is activated; sound has to be started by whoever takes it from
    // the pool.
    source->playOnAwake = false;
    auto* timer = go->AddComponent<TempAudioTimer>();
    // The timer gets the source on its own object, so each player is timed by the sound it plays
    // itself.
    timer->aSource = source;
    return go;
}

GameObject* CityPopulation::Grenade(GameObject* parent) {
    GameObject* go =
        CityObjects::Block("Grenade", parent, Vector3::zero, Vector3(0.12f, 0.12f, 0.12f),
                           materials_.Solid("CityGrenade", Color(0.25f, 0.32f, 0.18f, 1)), false);
    go->AddComponent<Rigidbody>()->mass = 0.4f;
    auto* sphere = go->AddComponent<SphereCollider>();
    // A trigger reports overlaps without pushing anything away. The same collider is handed to
    // GrenadeObject below.
    sphere->isTrigger = true;
    auto* blast = go->AddComponent<ExplosiveObject>();
    auto* grenade = go->AddComponent<GrenadeObject>();
    grenade->ExplosiveObjectComponent = blast;
    grenade->Sphere = sphere;
    return go;
}

// The pool number only goes into the name, which tells the sixteen shell templates apart in the
// hierarchy. Size, mass and material are the same for each.
GameObject* CityPopulation::Shell(GameObject* parent, int pool) {
    GameObject* go = CityObjects::Block("Shell " + std::to_string(pool), parent, Vector3::zero,
                                        Vector3(0.02f, 0.02f, 0.05f),
                                        materials_.Solid("CityBrass", Color(0.80f, 0.62f, 0.20f, 1)), true);
    go->SetLayer(12);
    go->AddComponent<Rigidbody>()->mass = 0.01f;
    go->AddComponent<ShellEjection>();
    go->AddComponent<AudioSource>()->playOnAwake = false;
    return go;
}

// The long side, 0.8, lies along z, the forward axis.
GameObject* CityPopulation::Arrow(GameObject* parent) {
    GameObject* go = CityObjects::Block("Arrow", parent, Vector3::zero, Vector3(0.02f, 0.02f, 0.8f),
                                        materials_.Solid("CityArrow", Color(0.55f, 0.40f, 0.25f, 1)), false);
    go->AddComponent<Rigidbody>()->mass = 0.05f;
    go->AddComponent<ArrowObject>();
    return go;
}

// Turns a pool number into a kind and a size. Pool 19 gives kKinds[0], the Destroyer, at 1.4; pool
// 26 gives kKinds[7], the Zombie, at 1.0. The number must lie between kFirstBossPool and
// kLastNpcPool, and the order of kKinds must follow the pool numbers, bosses first.
GameObject* CityPopulation::Npc(GameObject* parent, int pool) {
    return Npc(parent, kKinds[pool - kFirstBossPool], pool < kFirstZombiePool ? 1.4f : 1.0f);
}

// Makes a whole character with its origin at the feet. Components go on the root, then the
// children are made in the order that gives them the numbers noted below, so a new child belongs
// after the last one or the later numbers shift. Scale changes the measurements but not the hit
// points.
GameObject* CityPopulation::Npc(GameObject* parent, const NpcKind& kind, float scale) {
    GameObject* root = CityObjects::Make(kind.name, parent);
    root->SetTag("NPC");
    root->SetLayer(kNpcLayer);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->height = 2.0f * scale;
    capsule->radius = 0.4f * scale;
    // Half the height, so the capsule stands on the origin. At scale 1.4 it is 2.8 high with its
    // centre at 1.4 and reaches from 0 to 2.8.
    capsule->center = Vector3(0, scale, 0);
    auto* ai = root->AddComponent<AI>();
    // kind.flag is a pointer to a bool member of AI, so this switches on the one flag the table
    // names. Kinds may share a flag: Zombie and Zombie Brute both use zombienormal and differ in
    // colour and hit points.
    ai->*(kind.flag) = true;
    auto* damage = root->AddComponent<CharacterDamage>();
    damage->hitPoints = kind.hitPoints;
    root->AddComponent<NPCAttack>();
    auto* agent = root->AddComponent<NavMeshAgent>();
    // Matches the capsule, so the agent finds paths for the same body that collides.
    agent->radius = 0.4f * scale;
    agent->height = 2.0f * scale;
    root->AddComponent<RemoveBody>();
    root->AddComponent<AudioSource>()->playOnAwake = false;
    root->AddComponent<Animation>();

    Material* skin = materials_.Solid(std::string("CityNpc ") + kind.name, kind.color);
    // Child 0: the body, with a body-part collider on each piece.
    GameObject* body = CityObjects::Make("Body", root);
    // At scale 1 the legs fill 0 to 0.9, the chest 0.85 to 1.65 and the head 1.69 to 2.01, about
    // the height of the capsule.
    GameObject* torso = CityObjects::Block("Chest", body, Vector3(0, 1.25f * scale, 0),
                                           Vector3(0.6f, 0.8f, 0.35f) * scale, skin, true);
    GameObject* head =
        CityObjects::Block("Head", body, Vector3(0, 1.85f * scale, 0), Vector3(0.3f, 0.32f, 0.3f) * scale,
                           materials_.Solid("CityNpcHead", Color(0.55f, 0.62f, 0.50f, 1)), true);
    GameObject* legs =
        CityObjects::Block("Legs", body, Vector3(0, 0.45f * scale, 0), Vector3(0.5f, 0.9f, 0.3f) * scale,
                           materials_.Solid("CityNpcLegs", Color(0.22f, 0.20f, 0.18f, 1)), true);
    for (GameObject* part : {torso, head, legs}) {
        part->SetLayer(kNpcLayer);
        part->SetTag("Flesh");
        // Gives each part a way to the one AI on the root, so a hit on a part can be passed to the
        // character it belongs to.
        part->AddComponent<LocationDamage>()->AIComponent = ai;
    }
    // Child 1: the life bar above the head.
    GameObject* bar = CityObjects::Make("Life Bar", root, Vector3(0, 2.4f * scale, 0));
    bar->AddComponent<Canvas>();
    GameObject* frame = CityObjects::Make("Frame", bar);
    frame->AddComponent<Image>()->color = Color(0, 0, 0, 0.6f);
    GameObject* fill = CityObjects::Make("Fill", frame);
    fill->AddComponent<Image>()->color = Color(0.85f, 0.1f, 0.1f, 1);
    bar->SetActive(false);
    // Child 2: the muzzle flash of the armed kinds, hidden.
    CityObjects::Make("Muzzle Flash", root)->SetActive(false);
    // Child 3: the block collider while defending; child 4: the fall collider.
    GameObject* block = CityObjects::Make("Block Collider", root);
    block->SetLayer(kNpcLayer);
    CityObjects::AddBox(block, Vector3(0, scale, 0.3f), Vector3(1.0f, 2.0f, 0.3f) * scale);
    block->SetActive(false);
    GameObject* fall = CityObjects::Make("Fall Collider", root);
    // A low box, longest along z, for a body lying down: at scale 1 it is 0.4 high from the ground
    // and 1.8 long.
    CityObjects::AddBox(fall, Vector3(0, 0.2f, 0), Vector3(0.8f, 0.4f, 1.8f) * scale);
    fall->SetActive(false);
    // Children 5 and 6: the vehicle body part and its minimap icon (used by the vehicle kinds).
    CityObjects::Make("Vehicle Part", root)->SetActive(false);
    CityObjects::Make("Vehicle Icon", root)->SetActive(false);
    return root;
}

void CityPopulation::BuildSpawners(GameObject* parent) {
    // One spawner per outbreak pool, in a line along the player's side; the spawn set picks the side.
    const int count = kLastNpcPool - kFirstBossPool + 1;
    for (int pool = kFirstBossPool; pool <= kLastNpcPool; ++pool) {
        // Centres the line on the parent. With twelve pools the middle index is 5.5, so pool 19
        // stands at (0 - 5.5) * 5 = -27.5, pool 24 at -2.5 and pool 30 at 27.5.
        const float along = (static_cast<float>(pool - kFirstBossPool) - 0.5f * (count - 1)) * kSpawnSpread;
        GameObject* go = CityObjects::Make(std::string("Spawner ") + kKinds[pool - kFirstBossPool].name,
                                           parent, Vector3(-kSpawnSide, kSpawnLift, along));
        auto* spawner = go->AddComponent<NPCSpawner>();
        spawner->poolnumber = pool;
        spawner->huntPlayer = true;
        // The two sides the spawner can stand on. It is created at the first, so its starting
        // position and cityX must agree.
        spawner->cityX = -kSpawnSide;
        spawner->cityX2 = kSpawnSide;
        spawner->cityY = kSpawnLift;
    }
}

void CityPopulation::BuildPoliceSpawners(GameObject* parent) {
    struct Station {
        int pool;
        Vector3 at;
    };
    // Each tier holds two opposite corners, so its officers come from both sides. A corner lies
    // about 39.6 from the centre, the diagonal of 28 by 28.
    const Station stations[] = {{kPistolPolicePool, {kPoliceCorner, kSpawnLift, kPoliceCorner}},
                                {kPistolPolicePool, {-kPoliceCorner, kSpawnLift, -kPoliceCorner}},
                                {kMachineGunPolicePool, {kPoliceCorner, kSpawnLift, -kPoliceCorner}},
                                {kMachineGunPolicePool, {-kPoliceCorner, kSpawnLift, kPoliceCorner}}};
    for (const Station& s : stations) {
        GameObject* go = CityObjects::Make(
            s.pool == kPistolPolicePool ? "Spawner Police" : "Spawner Police SMG", parent, s.at);
        auto* spawner = go->AddComponent<NPCSpawner>();
        spawner->poolnumber = s.pool;
        spawner->assault = true;
        spawner->swat = true;
        // Exactly one of these two flags is true, because the stations use only the two police
        // pools.
        spawner->nocopsmg = s.pool == kPistolPolicePool;
        spawner->copsmg = s.pool == kMachineGunPolicePool;
        spawner->huntPlayer = true;
        // The point is a child of its spawner and therefore moves with it.
        spawner->swattransdefault = CityObjects::Make("Swat Point", go)->transform();
    }
}
