#pragma once

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <limits>

// Exact distances between a query's core (the segment of a capsule, the centre of a sphere) and
// the primitives colliders are made of. Bullet finds them by iterating and, where shapes already
// overlap, with a penetration solve that costs tens of microseconds; these are closed forms.

// Squared distance between the segments [p0, p1] and [q0, q1]; either may be a single point.
inline btScalar SegmentSegmentDistanceSq(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                                         const btVector3& q1, btVector3* onP = nullptr,
                                         btVector3* onQ = nullptr) {
    constexpr btScalar kTiny = btScalar(1e-12);
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        if (onP) *onP = p0;
        if (onQ) *onQ = q0;
        return r.dot(r);
    }
    if (a <= kTiny) {
        t = btClamped(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kTiny) {
            s = btClamped(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom > kTiny ? btClamped((b * f - c * e) / denom, btScalar(0), btScalar(1)) : btScalar(0);
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = btClamped(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = btClamped((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    const btVector3 x = p0 + d1 * s, y = q0 + d2 * t;
    if (onP) *onP = x;
    if (onQ) *onQ = y;
    return (x - y).length2();
}

// Squared distance between the segment [a, b] and the box of half extents `half` centred on the
// origin (zero when they meet). Along the segment the squared distance is a quadratic between the
// points where a coordinate crosses a face plane, so each piece is minimised exactly.
// The closest points are written to `onSegment` and `onBox` when given.
inline btScalar SegmentBoxDistanceSq(const btVector3& a, const btVector3& b, const btVector3& half,
                                     btVector3* onSegment = nullptr, btVector3* onBox = nullptr) {
    constexpr int kMaxCuts = 8;
    const btVector3 d = b - a;
    btScalar cuts[kMaxCuts];
    int n = 0;
    cuts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(d[i]) < btScalar(1e-12)) continue;
        for (btScalar face : {-half[i], half[i]}) {
            btScalar t = (face - a[i]) / d[i];
            if (!(t > 0 && t < 1)) continue;
            int at = n++;
            for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];  // kept sorted; cuts[0] is 0
            cuts[at] = t;
        }
    }
    cuts[n++] = 1;
    btScalar best = std::numeric_limits<btScalar>::max();
    for (int k = 0; k + 1 < n; ++k) {
        const btScalar t0 = cuts[k], t1 = cuts[k + 1], mid = (t0 + t1) * btScalar(0.5);
        btScalar slope = 0, rise = 0;  // half the derivative of the squared distance: slope t + rise
        for (int i = 0; i < 3; ++i) {
            const btScalar p = a[i] + d[i] * mid;
            if (p >= -half[i] && p <= half[i]) continue;
            const btScalar offset = p > half[i] ? a[i] - half[i] : a[i] + half[i];
            slope += d[i] * d[i];
            rise += offset * d[i];
        }
        const btScalar t = slope > 0 ? btClamped(-rise / slope, t0, t1) : t0;
        // Measured at the point itself: expanding the quadratic loses precision to cancellation.
        const btVector3 p = a + d * t;
        const btVector3 q(btClamped(p.x(), -half.x(), half.x()), btClamped(p.y(), -half.y(), half.y()),
                          btClamped(p.z(), -half.z(), half.z()));
        const btScalar distance2 = (p - q).length2();
        if (distance2 >= best) continue;
        best = distance2;
        if (onSegment) *onSegment = p;
        if (onBox) *onBox = q;
    }
    return best;
}

// The point of triangle (a, b, c) closest to `p`, by the region of the triangle `p` projects into.
inline btVector3 ClosestPointOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                                        const btVector3& c) {
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const btScalar denom = va + vb + vc;
    if (!(btFabs(denom) > btScalar(1e-20))) return a;  // a degenerate sliver: its corner will do
    return a + ab * (vb / denom) + ac * (vc / denom);
}

// Squared distance between the segment [p0, p1] and triangle (a, b, c), with the closest points
// when asked. Apart from a segment crossing the triangle, the nearest points lie on an end of the
// segment or an edge of the triangle.
inline btScalar SegmentTriangleDistanceSq(const btVector3& p0, const btVector3& p1, const btVector3& a,
                                          const btVector3& b, const btVector3& c,
                                          btVector3* onSegment = nullptr, btVector3* onTriangle = nullptr) {
    const btVector3 n = (b - a).cross(c - a);
    const btScalar s0 = n.dot(p0 - a), s1 = n.dot(p1 - a);
    if ((s0 <= 0 && s1 >= 0) || (s0 >= 0 && s1 <= 0)) {
        // The line passes inside when it turns the same way around all three edges.
        const btVector3 d = p1 - p0, pa = a - p0, pb = b - p0, pc = c - p0;
        const btScalar u = d.dot(pb.cross(pc)), v = d.dot(pc.cross(pa)), w = d.dot(pa.cross(pb));
        if (s0 != s1 && ((u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0))) {
            const btVector3 x = p0 + d * (s0 / (s0 - s1));
            if (onSegment) *onSegment = x;
            if (onTriangle) *onTriangle = x;
            return 0;
        }
    }
    btScalar best = std::numeric_limits<btScalar>::max();
    auto consider = [&](const btVector3& x, const btVector3& y) {
        const btScalar distance2 = (x - y).length2();
        if (distance2 >= best) return;
        best = distance2;
        if (onSegment) *onSegment = x;
        if (onTriangle) *onTriangle = y;
    };
    consider(p0, ClosestPointOnTriangle(p0, a, b, c));
    consider(p1, ClosestPointOnTriangle(p1, a, b, c));
    const btVector3* edges[3][2] = {{&a, &b}, {&b, &c}, {&c, &a}};
    for (const auto& edge : edges) {
        btVector3 x, y;
        SegmentSegmentDistanceSq(p0, p1, *edge[0], *edge[1], &x, &y);
        consider(x, y);
    }
    return best;
}

// The first touch of a core moving along `travel` with a convex part, within `limit` of the path,
// found on `closest(t, onCore, onPart)`: the squared distance and closest points with the core moved
// by `travel * t`. The distance is convex along the path, so Newton steps from a clear start
// approach the first touch from before it and never pass it. False when there is no touch; a
// path that grazes the part without settling leaves `settled` false.
struct CoreContact {
    btScalar fraction;
    btVector3 away;  // unit, from the part towards the core
    btVector3 onPart;
};
template <class Closest>
bool SweepCore(Closest closest, const btVector3& travel, btScalar reach, btScalar limit, CoreContact& contact,
               bool& settled) {
    constexpr btScalar kContactGap = btScalar(1e-4);  // a sweep stops this near to touching
    constexpr int kMaxSteps = 32;
    settled = true;
    btScalar t = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        btVector3 onCore(0, 0, 0), onPart(0, 0, 0);  // set by `closest`; zeroed for the optimiser
        const btScalar distance = btSqrt(closest(t, onCore, onPart));
        if (!(distance > 0)) break;  // inside: rounding took a step too far
        const btVector3 away = (onCore - onPart) / distance;
        const btScalar gap = distance - reach;
        if (gap <= kContactGap) {
            contact = {t, away, onPart};
            return true;
        }
        const btScalar closing = -away.dot(travel);
        if (closing <= 0) return false;  // moving apart from here on
        t += gap / closing;
        if (t > limit) return false;
    }
    settled = false;
    return false;
}
