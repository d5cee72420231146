#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// 4x4 float matrix, column-major in `m` (m[col * 4 + row]) so it uploads to
// GL as it stands. Vectors are columns: M * v, and A * B applies B first.
//
// Clip conventions: view space is our world frame seen from the camera
// (X right, Y up, the camera looking down +Z). Perspective and Ortho map it
// straight to OpenGL clip space (NDC z = -1 at the near plane, +1 at the far
// plane; clip w = view z), with no axis flip needed because both frames are
// left-handed.
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // Four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    // Flat column-major index.
    constexpr float operator[](int i) const { return m[i]; }
    constexpr float& operator[](int i) { return m[i]; }

    constexpr Vector4 GetColumn(int col) const {
        return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
    }
    constexpr void SetColumn(int col, const Vector4& v) {
        m[col * 4] = v.x;
        m[col * 4 + 1] = v.y;
        m[col * 4 + 2] = v.z;
        m[col * 4 + 3] = v.w;
    }
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetRow(int row, const Vector4& v) {
        m[row] = v.x;
        m[4 + row] = v.y;
        m[8 + row] = v.z;
        m[12 + row] = v.w;
    }

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform; ignores the bottom row.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction only: no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    float determinant() const;
    // A singular matrix has no inverse and gives the zero matrix.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 t;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) t(c, r) = (*this)(r, c);
        return t;
    }
    bool isIdentity() const;
    // Rotation of the upper 3x3 with scale divided out.
    Quaternion rotation() const;
    // Length of each basis column; shear and negative scale are not recovered.
    Vector3 lossyScale() const;

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World transform of an object at `from` facing `to` (a camera's
    // camera-to-world matrix); its inverse is the view matrix.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up);
};

inline constexpr Matrix4x4 Matrix4x4::identity{
    {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, c);
            r(row, c) = sum;
        }
    return r;
}

constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}
