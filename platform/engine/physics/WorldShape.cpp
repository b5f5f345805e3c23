// Ray, swept-sphere, overlap and distance tests for boxes and capsules.
#include "engine/physics/WorldShape.h"

#include "engine/util/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Answers ray, swept-sphere, overlap, distance and bounds queries for a shape that is either an
// oriented box or a capsule; a sphere is a capsule whose ends coincide. Point and ray queries on a
// box move the input into the box's own frame, where it is axis-aligned and centred at zero, and
// turn normals back afterwards. Capsule queries work from the core segment and a radius. A swept
// sphere becomes a plain ray against a grown shape. The ray helpers report entries only and need a
// unit direction for t to be a distance.
constexpr float kParallel = 1e-8f;

// Entry into an axis-aligned box centred at the origin. False when the ray misses, starts inside or
// enters beyond maxDistance; axis and sign name the entered face.
bool RayAabb(glm::vec3 o, glm::vec3 d, glm::vec3 h, float maxDistance, float& tHit, int& axis, float& sign) {
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a slab never crosses its faces, so it either misses outright or leaves
        // the interval unchanged. Dividing by such a component could give infinity or NaN.
        if (std::abs(d[i]) < kParallel) {
            if (o[i] < -h[i] || o[i] > h[i])
                return false;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t0 = (-h[i] - o[i]) * inv;
        float t1 = (h[i] - o[i]) * inv;
        if (t0 > t1)
            std::swap(t0, t1);
        // The latest entry over the three slabs is the entry into the box. With h (1,1,1), o
        // (-3,0,0) and d (1,0,0), x gives 2 to 4 and y and z are parallel, so tHit is 2, axis 0
        // and sign -1. On a tie the lower axis keeps the face.
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit)
            return false;
    }
    // No entry axis means every component was near zero, so a zero direction hits nothing. A
    // negative entry means the start is inside or the box lies behind.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance)
        return false;
    tHit = tEnter;
    axis = enterAxis;
    sign = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

bool RaySphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r, float maxDistance, float& tHit) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc <= 0.0f)
        return false; // starts inside
    if (b > 0.0f)
        return false;
    // With d of unit length the quadratic is t*t + 2*b*t + cc = 0, so no leading coefficient is
    // needed. Starting 5 away from the centre, head-on at radius 1, b is -5, cc is 24, disc is 1
    // and t is 4.
    const float disc = b * b - cc;
    if (disc < 0.0f)
        return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance)
        return false;
    tHit = t;
    return true;
}

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Spheres arrive here with a equal to b; returning early avoids dividing zero by zero.
    if (len2 <= 0.0f)
        return a;
    const float s = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * s;
}

// Entry into the capsule a-b of radius r; the caller has checked that the ray starts outside.
bool RayCapsule(glm::vec3 o, glm::vec3 d, glm::vec3 a, glm::vec3 b, float r, float maxDistance, float& tHit,
                glm::vec3& normal) {
    float best = std::numeric_limits<float>::infinity();
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 > 1e-12f) {
        const glm::vec3 ao = o - a;
        const float dAxis = glm::dot(d, ab) / len2;
        const float oAxis = glm::dot(ao, ab) / len2;
        // Removing the part along the segment leaves a circle test across it, while oAxis + dAxis
        // * t tracks the fraction along it. For a (0,0,0), b (0,2,0), r 0.5 and a ray from (3,1,0)
        // along (-1,0,0), qa is 1, qb -6 and qc 8.75, giving t 2.5 and s 0.5.
        const glm::vec3 dPerp = d - ab * dAxis;
        const glm::vec3 oPerp = ao - ab * oAxis;
        const float qa = glm::dot(dPerp, dPerp);
        if (qa > kParallel) {
            const float qb = 2.0f * glm::dot(dPerp, oPerp);
            const float qc = glm::dot(oPerp, oPerp) - r * r;
            const float disc = qb * qb - 4.0f * qa * qc;
            if (disc >= 0.0f) {
                const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
                const float s = oAxis + dAxis * t;
                // Outside 0 to 1 the hit is on the endless cylinder beyond the segment, which is
                // not part of the capsule; the end spheres decide there.
                if (t >= 0.0f && t <= maxDistance && s >= 0.0f && s <= 1.0f) {
                    best = t;
                    normal = Numbers::SafeNormalize(o + d * t - (a + ab * s));
                }
            }
        }
    }
    // The ends are tested even after a side hit, and the smallest t wins. For a sphere they are
    // the only test, since its segment has no length.
    for (const glm::vec3& cap : {a, b}) {
        float t = 0.0f;
        if (RaySphere(o, d, cap, r, maxDistance, t) && t < best) {
            best = t;
            normal = Numbers::SafeNormalize(o + d * t - cap);
        }
    }
    if (!std::isfinite(best))
        return false;
    tHit = best;
    return true;
}

// Closest points of segments p1-q1 and p2-q2, as squared distance.
float SegmentSegmentDistance2(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    constexpr float eps = 1e-12f;
    if (a <= eps && e <= eps) {
        return glm::dot(r, r);
    }
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and t is fitted to
            // it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the point on the second segment, so s must be solved again for that
            // end. For (0,0,0)-(4,0,0) and (2,1,0)-(2,3,0), t comes out as -0.5 and becomes 0, s
            // is 0.5, and the squared distance is 1.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

float PointBoxDistance(glm::vec3 p, const WorldShape& box) {
    // The conjugate undoes the rotation only for a unit quaternion. A point inside the box is
    // unchanged by the clamp, so its distance is 0, not negative.
    const glm::vec3 local = glm::conjugate(box.rotation) * (p - box.center);
    const glm::vec3 q = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return glm::length(local - q);
}

// The distance from a point moving along a segment to a convex box is convex in the segment
// parameter, so a golden-section search finds its minimum.
float SegmentBoxDistance(glm::vec3 a, glm::vec3 b, const WorldShape& box) {
    if (glm::dot(b - a, b - a) <= 1e-12f)
        return PointBoxDistance(a, box);
    constexpr float kGolden = 0.618034f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = PointBoxDistance(a + (b - a) * x1, box), f2 = PointBoxDistance(a + (b - a) * x2, box);
    // Each round keeps 0.618 of the interval and reuses one of the two samples. From 0.382 and
    // 0.618, keeping the lower part makes 0.382 the new x2 and needs only a new x1 at 0.236. Forty
    // rounds shrink the interval to about 4e-9.
    for (int i = 0; i < 40; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = PointBoxDistance(a + (b - a) * x1, box);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = PointBoxDistance(a + (b - a) * x2, box);
        }
    }
    // The search only approaches 0 and 1, so the ends are measured directly in case the minimum
    // lies there.
    return std::min({f1, f2, PointBoxDistance(a, box), PointBoxDistance(b, box)});
}

// Separating-axis test of two oriented boxes (face axes and edge cross products).
bool BoxesOverlap(const WorldShape& p, const WorldShape& q) {
    const glm::mat3 ra = glm::mat3_cast(p.rotation);
    const glm::mat3 rb = glm::mat3_cast(q.rotation);
    glm::mat3 r, absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[j][i] = glm::dot(ra[i], rb[j]);
            // Nearly parallel edges give a cross product close to zero, where rounding alone could
            // look like a gap. The small addition keeps such an axis from separating the boxes, at
            // the price of a tiny bias towards overlap.
            absR[j][i] = std::abs(r[j][i]) + 1e-6f;
        }
    const glm::vec3 tw = q.center - p.center;
    // The offset is expressed along the axes of p, so the face tests of p read it directly and the
    // others project it through R.
    const glm::vec3 t(glm::dot(tw, ra[0]), glm::dot(tw, ra[1]), glm::dot(tw, ra[2]));
    const glm::vec3& ea = p.halfExtents;
    const glm::vec3& eb = q.halfExtents;
    auto R = [&](int i, int j) { return r[j][i]; };
    auto A = [&](int i, int j) { return absR[j][i]; };
    for (int i = 0; i < 3; ++i) {
        const float rA = ea[i];
        const float rB = eb[0] * A(i, 0) + eb[1] * A(i, 1) + eb[2] * A(i, 2);
        if (std::abs(t[i]) > rA + rB)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float rA = ea[0] * A(0, j) + ea[1] * A(1, j) + ea[2] * A(2, j);
        const float rB = eb[j];
        if (std::abs(t[0] * R(0, j) + t[1] * R(1, j) + t[2] * R(2, j)) > rA + rB)
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is edge i of p crossed with edge j of q. It is not normalised, which is
            // harmless because the radii and the distance scale alike.
            const float rA = ea[i1] * A(i2, j) + ea[i2] * A(i1, j);
            const float rB = eb[j1] * A(i, j2) + eb[j2] * A(i, j1);
            const float dist = std::abs(t[i2] * R(i1, j) - t[i1] * R(i2, j));
            if (dist > rA + rB)
                return false;
        }
    }
    return true;
}

} // namespace

WorldShape WorldShape::MakeBox(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    // The slab test and the clamp both need non-negative half extents; a negative size would swap
    // their limits.
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

WorldShape WorldShape::MakeSphere(glm::vec3 center, float radius) {
    return MakeCapsule(center, center, radius);
}

WorldShape WorldShape::MakeCapsule(glm::vec3 a, glm::vec3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = std::abs(radius);
    return s;
}

bool WorldShape::Raycast(glm::vec3 origin, glm::vec3 dir, float maxDistance, Hit& hit) const {
    if (kind == Kind::Box) {
        // Most boxes stand unrotated; they skip the two rotations into box space.
        const bool aligned = rotation.w == 1.0f;
        const glm::quat inv = glm::conjugate(rotation);
        const glm::vec3 o = aligned ? origin - center : inv * (origin - center);
        const glm::vec3 d = aligned ? dir : inv * dir;
        float t = 0.0f, sign = 0.0f;
        int axis = 0;
        if (!RayAabb(o, d, halfExtents, maxDistance, t, axis, sign))
            return false;
        glm::vec3 n(0.0f);
        n[axis] = sign;
        hit.distance = t;
        hit.point = origin + dir * t;
        hit.normal = aligned ? n : rotation * n;
        return true;
    }
    // A start inside or on the capsule's surface is no hit, which also meets the precondition of
    // RayCapsule.
    if (glm::distance(ClosestOnSegment(origin, a, b), origin) <= radius)
        return false;
    float t = 0.0f;
    glm::vec3 n(0.0f);
    if (!RayCapsule(origin, dir, a, b, radius, maxDistance, t, n))
        return false;
    hit.distance = t;
    hit.point = origin + dir * t;
    hit.normal = n;
    return true;
}

bool WorldShape::SphereCast(glm::vec3 origin, float castRadius, glm::vec3 dir, float maxDistance,
                            Hit& hit) const {
    // Unlike Raycast, a cast that starts touching the shape is a hit at distance 0. No contact is
    // computed: the point is zeroed and the normal just faces back along the cast.
    if (DistanceTo(origin) <= castRadius) {
        hit.distance = 0.0f;
        hit.point = glm::vec3(0.0f);
        hit.normal = -dir;
        return true;
    }
    if (kind == Kind::Capsule) {
        float t = 0.0f;
        glm::vec3 n(0.0f);
        // The sphere's centre touches the capsule grown by castRadius exactly when the sphere
        // touches the original. Stepping back by castRadius along the normal then turns the centre
        // into the contact point.
        if (!RayCapsule(origin, dir, a, b, radius + castRadius, maxDistance, t, n))
            return false;
        hit.distance = t;
        hit.normal = n;
        hit.point = origin + dir * t - n * castRadius;
        return true;
    }
    // The box grown by the sphere is the union of three boxes grown along one axis each and the
    // twelve edges swept by the sphere; the first entry into any of them is the contact.
    const glm::quat inv = glm::conjugate(rotation);
    const glm::vec3 o = inv * (origin - center);
    const glm::vec3 d = inv * dir;
    const glm::vec3& h = halfExtents;
    // Most sweeps pass far from most boxes: the box grown by the radius on every axis holds the whole
    // grown shape, so missing it ends the test after one slab check.
    {
        const glm::vec3 grown = h + glm::vec3(castRadius);
        // RayAabb rejects starts inside, so those must pass on to the full test. With h 1 and
        // castRadius 0.5, (1.4,1.4,1.4) is inside this box yet about 0.69 from the corner, so not
        // touching.
        const bool inside = glm::all(glm::lessThanEqual(glm::abs(o), grown));
        float t = 0.0f, sign = 0.0f;
        int axis = 0;
        if (!inside && !RayAabb(o, d, grown, maxDistance, t, axis, sign))
            return false;
    }
    float best = std::numeric_limits<float>::infinity();
    glm::vec3 bestNormal(0.0f);
    for (int i = 0; i < 3; ++i) {
        glm::vec3 grown = h;
        grown[i] += castRadius;
        float t = 0.0f, sign = 0.0f;
        int axis = 0;
        // Only the faces pushed out along axis i belong to the outer surface. The other faces of
        // this box are covered by the other grown boxes and the edge capsules, so entries through
        // them do not count.
        if (RayAabb(o, d, grown, maxDistance, t, axis, sign) && axis == i && t < best) {
            best = t;
            bestNormal = glm::vec3(0.0f);
            bestNormal[i] = sign;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f})
            for (float sv : {-1.0f, 1.0f}) {
                glm::vec3 e0(0.0f);
                e0[u] = su * h[u];
                e0[v] = sv * h[v];
                glm::vec3 e1 = e0;
                e0[axis] = -h[axis];
                e1[axis] = h[axis];
                float t = 0.0f;
                glm::vec3 n(0.0f);
                // The capsules also round the corners, because three of them share a ball at each
                // corner.
                if (RayCapsule(o, d, e0, e1, castRadius, maxDistance, t, n) && t < best) {
                    best = t;
                    bestNormal = n;
                }
            }
    }
    if (!std::isfinite(best))
        return false;
    // Rotation keeps lengths, so the distance found in box space holds in world space; only the
    // normal needs turning back.
    hit.distance = best;
    hit.normal = rotation * bestNormal;
    hit.point = origin + dir * best - hit.normal * castRadius;
    return true;
}

bool WorldShape::OverlapsSphere(glm::vec3 c, float r) const {
    return DistanceTo(c) <= r;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box)
        return BoxesOverlap(*this, other);
    if (kind == Kind::Capsule && other.kind == Kind::Capsule) {
        // Comparing squares avoids a root, and equality counts as overlap, so touching shapes
        // overlap.
        const float r = radius + other.radius;
        return SegmentSegmentDistance2(a, b, other.a, other.b) <= r * r;
    }
    const WorldShape& box = kind == Kind::Box ? *this : other;
    const WorldShape& cap = kind == Kind::Box ? other : *this;
    return SegmentBoxDistance(cap.a, cap.b, box) <= cap.radius;
}

float WorldShape::DistanceTo(glm::vec3 p) const {
    if (kind == Kind::Box)
        return PointBoxDistance(p, *this);
    return std::max(0.0f, glm::distance(p, ClosestOnSegment(p, a, b)) - radius);
}

Bounds WorldShape::GetBounds() const {
    if (kind == Kind::Box) {
        const glm::mat3 m = glm::mat3_cast(rotation);
        glm::vec3 e(0.0f);
        // Each column is a box axis in world space, and summing absolute contributions gives the
        // reach on each world axis. A cube of half extent 1 turned 45 degrees about y reaches
        // about 1.414 on x and z.
        for (int i = 0; i < 3; ++i)
            e += glm::abs(m[i]) * halfExtents[i];
        return Bounds(center, e * 2.0f);
    }
    const glm::vec3 r(radius);
    return Bounds::FromMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
}

} // namespace Engine
