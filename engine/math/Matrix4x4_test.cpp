/*
 * Checks the matrix type against independent ways of getting the same answer: products of simpler
 * matrices, quaternion arithmetic, round trips through the inverse, and known points of a view
 * volume. One table of transforms feeds the composition, inverse and extraction tests, while the
 * projection and camera tests use their own values. Most comparisons allow an absolute tolerance,
 * and exact equality is kept for results that involve no rounding.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace {

// The tolerance is absolute and applies to each component separately, so callers with larger
// coordinates pass a wider one.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

// Inputs for one TRS call, with euler in degrees.
struct Transform {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The rows go from the identity through uniform and uneven scales to a steep 80 degree pitch with
// a large offset. All scales are positive because lossyScale returns lengths and could not give a
// minus sign back.
const Transform kTransforms[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {30, 45, 60}, {2, 2, 2}},
    {{-5, 0.5f, 10}, {-20, 170, 5}, {0.5f, 3, 1.5f}},
    {{100, -40, 7}, {80, -30, 120}, {1, 1, 4}},
};

TEST(Matrix4x4, LayoutIsColumnMajorWithTranslationInLastColumn) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // Exact equality works here because an identity rotation and unit scale leave the offset
    // untouched.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    // The last entry of row 0 is the X offset, which would sit in the bottom row if the layout
    // were transposed.
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
}

TEST(Matrix4x4, TRSMatchesScaleThenRotateThenTranslate) {
    for (const Transform& tr : kTransforms) {
        Quaternion q = Quaternion::Euler(tr.euler);
        Matrix4x4 trs = Matrix4x4::TRS(tr.position, q, tr.scale);
        ExpectNear(trs,
                   Matrix4x4::Translate(tr.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(tr.scale));
        // Three different magnitudes with mixed signs, so a swapped axis or a lost sign changes
        // the result.
        Vector3 p(0.7f, -1.1f, 2.3f);
        ExpectNear(trs.MultiplyPoint3x4(p), tr.position + q * Vector3::Scale(tr.scale, p));
        // Same expectation as for the point, minus the position, since directions do not
        // translate.
        ExpectNear(trs.MultiplyVector(p), q * Vector3::Scale(tr.scale, p));
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    for (const Transform& tr : kTransforms) {
        Quaternion q = Quaternion::Euler(tr.euler);
        Matrix4x4 trs = Matrix4x4::TRS(tr.position, q, tr.scale);
        Matrix4x4 inv = trs.inverse();
        // Both orders are checked because each product combines the rounding errors differently.
        ExpectNear(trs * inv, Matrix4x4::identity);
        ExpectNear(inv * trs, Matrix4x4::identity);
        Vector3 p(3, -4, 5);
        ExpectNear(inv.MultiplyPoint(trs.MultiplyPoint(p)), p, 1e-3f);
        // A rotation has determinant 1, so only the scales remain: the third row gives 0.5 * 3 *
        // 1.5 = 2.25.
        EXPECT_NEAR(trs.determinant(), tr.scale.x * tr.scale.y * tr.scale.z, 1e-3f);
    }
    // A projection has a bottom row other than 0, 0, 0, 1, so this needs the full 4x4 inverse and
    // not just the affine case.
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
    ExpectNear(projection * projection.inverse(), Matrix4x4::identity, 1e-3f);
    // Flattening Y makes the determinant exactly 0, which selects the zero matrix return, hence
    // the exact comparison.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, RotationAndScaleExtraction) {
    for (const Transform& tr : kTransforms) {
        Quaternion q = Quaternion::Euler(tr.euler);
        Matrix4x4 trs = Matrix4x4::TRS(tr.position, q, tr.scale);
        // Angle reports differences below roughly 0.16 degrees as 0, so this bound is met by that
        // 0 result.
        EXPECT_LT(Quaternion::Angle(trs.rotation(), q), 0.05f);
        ExpectNear(trs.lossyScale(), tr.scale);
    }
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3::one);
    Matrix4x4 t = a.transpose();
    // Transposing only copies elements, so they must match exactly.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), a(c, r));
    // For a pure rotation, the transpose is the inverse.
    Matrix4x4 rot = Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30));
    ExpectNear(rot.transpose(), rot.inverse());
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipRange) {
    const float nearPlane = 0.3f, farPlane = 1000.0f, fov = 60.0f, aspect = 16.0f / 9.0f;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, nearPlane, farPlane);
    // Camera looks down +Z.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, nearPlane)).z, -1.0f, 1e-5f);
    // Float depth is coarse relative to a far plane of 1000, so the tolerance is wider than at the
    // near plane.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, farPlane)).z, 1.0f, 1e-4f);
    // Clip w equals view z, here 5, and has to be positive for points in front of the camera.
    EXPECT_GT((p * Vector4(0, 0, 5, 1)).w, 0.0f);
    // The top edge of the frustum lands on y = 1, the right edge on x = 1.
    float halfHeight = 10.0f * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // At depth 10 the half height is 10 * tan(30) = 5.774, and 5.774 * 1.732 / 10 = 1. The
    // expected z is taken from a point on the axis at the same depth, since z does not depend on x
    // or y.
    ExpectNear(p.MultiplyPoint(Vector3(halfHeight * aspect, halfHeight, 10.0f)),
               Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, 10)).z));
    // Right stays right and up stays up on screen.
    EXPECT_GT(p.MultiplyPoint(Vector3(1, 0, 10)).x, 0.0f);
    EXPECT_GT(p.MultiplyPoint(Vector3(0, 1, 10)).y, 0.0f);
}

TEST(Matrix4x4, OrthoMapsBoxToClipCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 50);
    ExpectNear(o.MultiplyPoint(Vector3(-4, -3, 0.5f)), Vector3(-1, -1, -1));
    ExpectNear(o.MultiplyPoint(Vector3(4, 3, 50)), Vector3(1, 1, 1));
    // The middle of the depth range, (0.5 + 50) / 2 = 25.25, lands on 0 because an orthographic
    // depth is linear.
    ExpectNear(o.MultiplyPoint(Vector3(0, 0, 25.25f)), Vector3(0, 0, 0));
}

TEST(Matrix4x4, LookAtIsTheCameraToWorldTransform) {
    Vector3 eye(0, 5, -10), target(0, 0, 0);
    Matrix4x4 cameraToWorld = Matrix4x4::LookAt(eye, target);
    // The camera's own origin maps to its world position, which is the translation column.
    ExpectNear(cameraToWorld.MultiplyPoint(Vector3::zero), eye);
    ExpectNear(cameraToWorld.MultiplyVector(Vector3::forward), (target - eye).normalized());
    // Through the view matrix, the target lies straight ahead on +Z.
    Vector3 inView = cameraToWorld.inverse().MultiplyPoint(target);
    // The eye is sqrt(125), about 11.18, from the target, and a rigid transform keeps that
    // distance.
    ExpectNear(inView, Vector3(0, 0, (target - eye).magnitude()), 1e-3f);
}

}  // namespace
