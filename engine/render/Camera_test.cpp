/*
 * Checks the camera's geometry and lookups against positions whose answers can be worked out by
 * hand, then checks how a scene file with bad camera fields loads. The fixture owns an Engine, and
 * tests create cameras through MakeCamera, set fields directly and read the results, with no frame
 * drawn. Expected pixels are written as fractions of the current screen size, so they hold at
 * other sizes. The scene test starts its own Engine and captures the log, because its errors are
 * part of the expected result.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Screen.h"

namespace {

class CameraTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so each one starts with its own engine; it must
    // exist before MakeCamera creates objects.
    Engine engine;
    Camera* MakeCamera(const Vector3& position, const Vector3& euler = Vector3::zero) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, HeadlessScreenIsTheDefaultSize) {
    Camera* cam = MakeCamera(Vector3::zero);
    EXPECT_EQ(cam->pixelWidth(), Screen::width());
    EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(Screen::width()) / Screen::height());
}

TEST_F(CameraTest, PointAheadLandsInTheCentreAtItsDistance) {
    Camera* cam = MakeCamera({0, 1, -10});
    Vector3 s = cam->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(s.x, Screen::width() * 0.5f, 1e-3f);
    EXPECT_NEAR(s.y, Screen::height() * 0.5f, 1e-3f);
    // The camera is at z = -10 looking along +Z, so the point at z = 0 is 10 units ahead.
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    EXPECT_LT(cam->WorldToScreenPoint({0, 1, -20}).z, 0.0f) << "behind the camera reads negative depth";
}

TEST_F(CameraTest, TopOfTheViewIsAtHalfTheFieldOfView) {
    Camera* cam = MakeCamera(Vector3::zero);
    cam->fieldOfView = 90.0f;
    Vector3 v = cam->WorldToViewportPoint({0, 5, 5});  // 45 degrees up
    // Half of 90 degrees is 45, whose tangent is 1, so y is 5 / 5 * 0.5 + 0.5 = 1, exactly the top
    // edge.
    EXPECT_NEAR(v.y, 1.0f, 1e-4f);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
}

TEST_F(CameraTest, ScreenWorldRoundTrips) {
    struct Case {
        bool ortho;
        Vector3 position;
        Vector3 euler;
        Vector3 world;
    };
    // Mixes both projections with moved, tilted and straight-down cameras, so a mistake in axis
    // order or in the inverse shows up as a distance from the starting point.
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {1, 2, 7}},    {false, {3, 4, -2}, {20, 35, 0}, {5, 1, 9}},
        {false, {0, 10, 0}, {90, 0, 0}, {2, 0, -3}}, {true, {0, 0, -5}, {0, 0, 0}, {1.5f, -2, 4}},
        {true, {1, 2, 3}, {10, 200, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.position, c.euler);
        cam->orthographic = c.ortho;
        Vector3 s = cam->WorldToScreenPoint(c.world);
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(Vector3::Distance(back, c.world), 0.0f, 1e-3f) << "ortho " << c.ortho;
        // The viewport pair is tested separately from the screen pair, so an error in the pixel
        // step can be told from one in the projection.
        Vector3 v = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(Vector3::Distance(cam->ViewportToWorldPoint(v), c.world), 0.0f, 1e-3f);
        // Removes the camera at once, so one case's camera is gone before the next is made.
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, RaysThroughAPointPassThroughIt) {
    Camera* cam = MakeCamera({2, 3, -8}, {15, -10, 0});
    for (Vector3 world : {Vector3(0, 0, 0), Vector3(4, 5, 6), Vector3(-3, 1, 2)}) {
        Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(world));
        Vector3 toPoint = world - ray.origin();
        // The length along the ray to the point nearest the target; GetPoint at that length must
        // then hit the target itself. A positive value also shows that the ray runs forwards.
        float along = Vector3::Dot(toPoint, ray.direction());
        EXPECT_GT(along, 0.0f);
        EXPECT_NEAR(Vector3::Distance(ray.GetPoint(along), world), 0.0f, 1e-3f);
    }
    Ray centre = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    EXPECT_NEAR(Vector3::Distance(centre.direction(), cam->transform()->forward()), 0.0f, 1e-4f);
    // The central ray leaves straight along the axis, so its start is exactly the near distance
    // from the camera. Off-centre rays start further away.
    EXPECT_NEAR(Vector3::Distance(centre.origin(), cam->transform()->position()), cam->nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, ViewportRectShiftsScreenPoints) {
    Camera* cam = MakeCamera(Vector3::zero);
    cam->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    Vector3 s = cam->WorldToScreenPoint({0, 0, 10});
    // The viewport covers the right half, from 0.5 to 1, so its centre is at 0.5 + 0.5 / 2 = 0.75
    // of the screen.
    EXPECT_NEAR(s.x, Screen::width() * 0.75f, 1e-3f);
}

TEST_F(CameraTest, DegenerateSettingsStayFinite) {
    Camera* cam = MakeCamera(Vector3::zero);
    cam->fieldOfView = 0.0f;
    cam->nearClipPlane = cam->farClipPlane = 0.0f;
    // The point sits on the camera itself, so its view depth is zero as well: the field of view,
    // the clip range and the depth are all degenerate at once.
    Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    Ray r = cam->ScreenPointToRay({10, 10, 0});
    EXPECT_TRUE(std::isfinite(r.direction().x));
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera(Vector3::zero);
    // An enabled camera without the tag is not a fallback.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = MakeCamera(Vector3::zero);
    main->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->SetEnabled(true);
    // The component is enabled again here, so what hides the camera this time is its inactive
    // object.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraTest, FrustumCullsBoxesOutsideTheView) {
    Camera* cam = MakeCamera(Vector3::zero);
    EXPECT_TRUE(cam->IsVisible(Bounds({0, 0, 10}, Vector3::one)));
    // One box for each way out: behind the camera, past the default far plane at 1000, then off to
    // the side, where at depth 10 a 60 degree view is under 6 units high from its centre.
    EXPECT_FALSE(cam->IsVisible(Bounds({0, 0, -10}, Vector3::one)));
    EXPECT_FALSE(cam->IsVisible(Bounds({0, 0, 2000}, Vector3::one)));
    EXPECT_FALSE(cam->IsVisible(Bounds({100, 0, 10}, Vector3::one)));
}

}  // namespace

namespace {

// The camera fields that used to throw out of the scene reader (and abort a game whose scene had them).
TEST(CameraFile, MalformedViewportMaskAndColourAreErrorsAndKeepTheirDefaults) {
    Engine engine;
    LogCapture capture;
    // Three fields are malformed in different ways and one is good, so the test sees both the
    // reported errors and that loading carries on past them.
    auto roots = SceneLoader::LoadSceneJson(nlohmann::json::parse(R"({"objects": [{"name": "Eye",
        "components": [{"type": "Camera", "fields": {"rect": {"x": "oops"}, "cullingMask": [true],
                        "backgroundColor": "#gg0000", "fieldOfView": 40}}]}]})"),
                                            "eye.json");
    // Stops the test here if the load failed, since the next line indexes the first root.
    ASSERT_EQ(roots.size(), 1u);
    auto* camera = roots[0]->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    // An exact count, so a field that logs twice or an extra error elsewhere also fails.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 3u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "eye.json: object 'Eye', Camera.rect: "));
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "eye.json: object 'Eye', Camera.cullingMask: "));
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "eye.json: object 'Eye', Camera.backgroundColor: "));
    EXPECT_EQ(camera->rect, Rect(0, 0, 1, 1));
    EXPECT_EQ(camera->cullingMask.value, -1);
    EXPECT_EQ(camera->backgroundColor, Color(0.19f, 0.30f, 0.47f, 0.0f));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f) << "the camera's other fields still load";
}

}  // namespace
