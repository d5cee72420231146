/*
 * Turns weighted curve samples into one pose and writes it to the transforms and float fields the
 * curves name. For a pose the caller runs BeginLayer, Add for each clip and EndLayer once per
 * layer, highest priority first, and then Apply. Add finds its slots through Resolve, which caches
 * an index into bindings_ for each curve, and sums samples there; EndLayer folds the sums into the
 * pose; Apply mixes in the rest values and hands the results to Write. The touched lists hold the
 * indices in use, so these steps skip idle bindings.
 */
#include "engine/animation/AnimationBlender.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"

namespace {
// Euler angles around 0 rather than 0..360, so blending towards a rest angle takes the short way.
float Signed(float degrees) {
    // fmod keeps the sign of its input, so both sides need folding: 350 becomes -10 and -190
    // becomes 170.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// A match has to end at a path separator: the mask "Hips/Arm" takes "Hips/Arm/Hand" but not
// "Hips/Armor".
bool UnderMask(const std::string& path, const std::vector<std::string>& mask) {
    for (const std::string& m : mask)
        if (path.compare(0, m.size(), m) == 0 && (path.size() == m.size() || path[m.size()] == '/'))
            return true;
    return false;
}
}  // namespace

void AnimationBlender::SetRoot(Transform* root) {
    // The same address is not enough to return early: once rootRef_ is empty, the pointer may
    // belong to a different object, and the old bindings must go.
    if (root == root_ && rootRef_) return;
    root_ = root;
    rootRef_ = root;
    Rebind();
}

// These containers refer to each other by index, so they are emptied together. Rest values are
// read again at the next bind, from whatever pose the hierarchy has then.
void AnimationBlender::Rebind() {
    clips_.clear();
    bindings_.clear();
    targets_.clear();
    layerTouched_.clear();
    poseTouched_.clear();
    targetsTouched_.clear();
}

// Keeps one Target per transform, so channels from different curves meet in the same staging slot.
// It returns an index because push_back can move the elements.
int AnimationBlender::TargetOf(Transform* t) {
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].transform.get() == t) return static_cast<int>(i);
    Target target;
    target.transform = t;
    Vector3 e = t->localEulerAngles();
    target.restEuler = Vector3(Signed(e.x), Signed(e.y), Signed(e.z));
    targets_.push_back(target);
    return static_cast<int>(targets_.size() - 1);
}

// Returns an index into bindings_, or -1 for a curve that cannot be bound. Resolve caches the -1
// too, so the warning is not repeated for every sample.
int AnimationBlender::Bind(const AnimationClip& clip, const AnimationClip::Curve& curve) {
    auto warn = [&](const std::string& why) {
        Debug::LogWarning(label_ + ": clip '" + clip.name() + "' animates " + curve.type + "." +
                          curve.property + " on '" + curve.path + "', but " + why);
        return -1;
    };
    Transform* t = curve.path.empty() ? root_ : root_->Find(curve.path);
    if (!t) return warn("there is no such child");
    Binding b;
    b.path = curve.path;
    if (curve.type == "Transform") {
        static const std::pair<const char*, Channel> names[] = {
            {"localPosition.x", Channel::PosX},      {"localPosition.y", Channel::PosY},
            {"localPosition.z", Channel::PosZ},      {"localRotation.x", Channel::RotX},
            {"localRotation.y", Channel::RotY},      {"localRotation.z", Channel::RotZ},
            {"localRotation.w", Channel::RotW},      {"localEulerAngles.x", Channel::EulerX},
            {"localEulerAngles.y", Channel::EulerY}, {"localEulerAngles.z", Channel::EulerZ},
            {"localScale.x", Channel::ScaleX},       {"localScale.y", Channel::ScaleY},
            {"localScale.z", Channel::ScaleZ}};
        auto it = std::find_if(std::begin(names), std::end(names),
                               [&](auto& n) { return curve.property == n.first; });
        if (it == std::end(names)) return warn("a transform has no such property");
        b.channel = it->second;
        b.target = TargetOf(t);
        const Target& target = targets_[b.target];
        // The arithmetic relies on the order of Channel: 0-2 position, 3-6 rotation, 7-9 Euler
        // angles, 10-12 scale. RotW is 6, so it reads component 3. Write uses the same ranges.
        int c = static_cast<int>(b.channel);
        if (c <= 2)
            b.rest = t->localPosition()[c];
        else if (c <= 6)
            b.rest = t->localRotation()[c - 3];
        else if (c <= 9)
            b.rest = target.restEuler[c - 7];
        else
            b.rest = t->localScale()[c - 10];
    } else {
        const TypeInfo* type = TypeRegistry::Find(curve.type);
        if (!type) return warn("there is no component type of that name");
        Component* component = t->gameObject()->GetComponent(*type);
        if (!component) return warn("the object has no such component");
        const FieldInfo* field = component->type().FindField(curve.property);
        // The field is read and written through a raw float pointer, and Write does not check the
        // kind again.
        if (!field || field->codec->kind != FieldKind::Float) return warn("that is not a float field");
        b.component = component;
        b.field = field;
        b.rest = *static_cast<const float*>(field->At(component->type().fromObject(component)));
    }
    // Clips that animate the same property must share one binding, or their weights would not add
    // up. The earlier binding wins and keeps its rest value.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& o = bindings_[i];
        if (o.channel == b.channel && o.target == b.target && o.field == b.field &&
            o.component.get() == b.component.get())
            return static_cast<int>(i);
    }
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size() - 1);
}

const AnimationBlender::ClipBindings& AnimationBlender::Resolve(const AnimationClip& clip) {
    ClipBindings& cb = clips_[clip.GetInstanceID()];
    // A new entry has version -1 while clips count from 0, so it is resolved on first use.
    if (cb.version != clip.version() || cb.bindingOfCurve.size() != clip.curves().size()) {
        cb.version = clip.version();
        cb.bindingOfCurve.clear();
        for (const auto& curve : clip.curves()) cb.bindingOfCurve.push_back(root_ ? Bind(clip, curve) : -1);
    }
    return cb;
}

void AnimationBlender::BeginLayer() {
    // After EndLayer this list is already empty; the loop matters when a layer was begun but not
    // ended.
    for (int i : layerTouched_) bindings_[i].inLayer = false;
    layerTouched_.clear();
}

void AnimationBlender::Add(const AnimationClip& clip, float time, float weight,
                           const std::vector<std::string>* mask) {
    // Written as a negated comparison so that a NaN weight is turned away as well.
    if (!rootRef_ || !(weight > 0.0f)) return;
    const ClipBindings& cb = Resolve(clip);
    const auto& curves = clip.curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        int index = cb.bindingOfCurve[i];
        if (index < 0) continue;
        Binding& b = bindings_[index];
        if (mask && !mask->empty() && !UnderMask(b.path, *mask)) continue;
        if (!b.inLayer) {
            b.inLayer = true;
            b.layerSum = b.layerValue = 0.0f;
            layerTouched_.push_back(index);
        }
        b.layerSum += weight;
        b.layerValue += weight * curves[i].curve.Evaluate(time);
    }
}

// Two clips with weight 0.25 and samples 2 and 6 give layerSum 0.5 and layerValue 2, so the
// average is 4 and the share 0.5: value becomes 2 and remaining 0.5. A full layer below with
// sample 10 then adds 5. Weights above 1 in total are averaged, and the share stops at 1.
void AnimationBlender::EndLayer(float layerWeight) {
    // std::clamp would let NaN through, so a weight that is not finite counts as 0.
    float lw = std::clamp(std::isfinite(layerWeight) ? layerWeight : 0.0f, 0.0f, 1.0f);
    for (int index : layerTouched_) {
        Binding& b = bindings_[index];
        b.inLayer = false;
        if (!b.inPose) {
            b.inPose = true;
            b.value = 0.0f;
            b.remaining = 1.0f;
            poseTouched_.push_back(index);
        }
        if (b.layerSum <= 0.0f) continue;
        float share = std::min(1.0f, b.layerSum) * lw;
        b.value += b.remaining * share * (b.layerValue / b.layerSum);
        b.remaining *= 1.0f - share;
    }
    layerTouched_.clear();
}

void AnimationBlender::Write(Binding& b, float value) {
    if (b.channel == Channel::Field) {
        Component* c = b.component.get();
        if (c) *static_cast<float*>(b.field->At(c->type().fromObject(c))) = value;
        return;
    }
    Target& t = targets_[b.target];
    Transform* tr = t.transform.get();
    if (!tr) return;
    // The first write of a pose copies the current values, so a curve on localPosition.y alone
    // leaves x and z as they are. Euler angles start from the rest angles instead.
    if (!t.touched) {
        t.touched = true;
        t.position = tr->localPosition();
        t.scale = tr->localScale();
        const Quaternion& q = tr->localRotation();
        for (int i = 0; i < 4; ++i) t.rotation[i] = q[i];
        t.euler = t.restEuler;
        t.setPosition = t.setRotation = t.setEuler = t.setScale = false;
        targetsTouched_.push_back(b.target);
    }
    int c = static_cast<int>(b.channel);
    if (c <= 2) {
        t.position[c] = value;
        t.setPosition = true;
    } else if (c <= 6) {
        t.rotation[c - 3] = value;
        t.setRotation = true;
    } else if (c <= 9) {
        t.euler[c - 7] = value;
        t.setEuler = true;
    } else {
        t.scale[c - 10] = value;
        t.setScale = true;
    }
}

void AnimationBlender::Apply() {
    for (int index : poseTouched_) {
        Binding& b = bindings_[index];
        b.inPose = false;
        // With value 2, remaining 0.5 and rest 8 the result is 6. A layer of weight 0 leaves
        // remaining at 1, which writes the plain rest value.
        Write(b, b.value + b.remaining * b.rest);
    }
    poseTouched_.clear();
    for (int index : targetsTouched_) {
        Target& t = targets_[index];
        t.touched = false;
        Transform* tr = t.transform.get();
        if (!tr) continue;
        if (t.setPosition) tr->SetLocalPosition(t.position);
        // When both kinds of rotation curve are present, the Euler angles win.
        if (t.setEuler) {
            tr->SetLocalRotation(Quaternion::Euler(t.euler));
        } else if (t.setRotation) {
            // Components are blended one by one, which loses unit length: halfway between
            // (0,0,0,1) and (1,0,0,0) is (0.5,0,0,0.5), about 0.71 long.
            Quaternion q(t.rotation[0], t.rotation[1], t.rotation[2], t.rotation[3]);
            tr->SetLocalRotation(q.normalized());
        }
        if (t.setScale) tr->SetLocalScale(t.scale);
    }
    targetsTouched_.clear();
}
