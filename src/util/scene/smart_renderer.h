#pragma once
// SmartRenderer: finds the renderer of a scene object and reads or scrolls a texture's offset (its u and v)
// on that renderer's shared material, so every renderer sharing the material scrolls with it. textureName
// is the material's texture property, "_MainTex" (the main texture) unless given.
//
// The transform forms use the renderer on the transform's own object only (unlike GetRenderer, which also
// searches the subtree). A missing renderer or transform makes every texture operation do nothing, or read
// (0, 0). Presence is the engine's liveness test: a destroyed object never counts as present.

#include <string_view>

#include "engine/math/types.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class SmartRenderer {
 public:
  static constexpr std::string_view mainTexture = "_MainTex";

  // The renderer on the transform's own object, else the first in its active subtree. Logged and null for a
  // missing transform or when none is found.
  static engine::Renderer* GetRenderer(engine::Transform* componentTransform);

  // Whether the object is present and not destroyed. A pointer held across frames can dangle, so hold a
  // handle and test that.
  template <class T>
  static bool DoesExist(const engine::Handle<T>& objToVerify) {
    return objToVerify.IsAlive();
  }
  template <class T>
  static bool DoesExist(T* objToVerify) {
    return DoesExist(engine::Handle<T>(objToVerify));
  }

  // offset = newUV
  static void SetUV(engine::Renderer* renderer, engine::Vector2 newUV, std::string_view textureName = mainTexture);
  // offset = (newU, v)
  static void SetU(engine::Renderer* renderer, float newU, std::string_view textureName = mainTexture);
  // offset = (u, newV)
  static void SetV(engine::Renderer* renderer, float newV, std::string_view textureName = mainTexture);
  // offset += uvShift
  static void ShiftUV(engine::Renderer* renderer, engine::Vector2 uvShift, std::string_view textureName = mainTexture);
  // offset = (u + uShift, v)
  static void ShiftU(engine::Renderer* renderer, float uShift, std::string_view textureName = mainTexture);
  // offset = (u, v + vShift)
  static void ShiftV(engine::Renderer* renderer, float vShift, std::string_view textureName = mainTexture);
  // offset = (newUandVShift.x, v + newUandVShift.y)
  static void SetUShiftV(engine::Renderer* renderer, engine::Vector2 newUandVShift,
                         std::string_view textureName = mainTexture);
  // offset = (u + newVandUShift.x, newVandUShift.y)
  static void SetVShiftU(engine::Renderer* renderer, engine::Vector2 newVandUShift,
                         std::string_view textureName = mainTexture);
  // The current offset; (0, 0) without a renderer or material.
  static engine::Vector2 GetUV(engine::Renderer* renderer, std::string_view textureName = mainTexture);

  // The same through the renderer on the transform's own object.
  static void SetUV(engine::Transform* transform, engine::Vector2 newUV, std::string_view textureName = mainTexture) {
    SetUV(OwnRenderer(transform), newUV, textureName);
  }
  static void SetU(engine::Transform* transform, float newU, std::string_view textureName = mainTexture) {
    SetU(OwnRenderer(transform), newU, textureName);
  }
  static void SetV(engine::Transform* transform, float newV, std::string_view textureName = mainTexture) {
    SetV(OwnRenderer(transform), newV, textureName);
  }
  static void ShiftUV(engine::Transform* transform, engine::Vector2 uvShift, std::string_view textureName = mainTexture) {
    ShiftUV(OwnRenderer(transform), uvShift, textureName);
  }
  static void ShiftU(engine::Transform* transform, float uShift, std::string_view textureName = mainTexture) {
    ShiftU(OwnRenderer(transform), uShift, textureName);
  }
  static void ShiftV(engine::Transform* transform, float vShift, std::string_view textureName = mainTexture) {
    ShiftV(OwnRenderer(transform), vShift, textureName);
  }
  static void SetUShiftV(engine::Transform* transform, engine::Vector2 newUandVShift,
                         std::string_view textureName = mainTexture) {
    SetUShiftV(OwnRenderer(transform), newUandVShift, textureName);
  }
  static void SetVShiftU(engine::Transform* transform, engine::Vector2 newVandUShift,
                         std::string_view textureName = mainTexture) {
    SetVShiftU(OwnRenderer(transform), newVandUShift, textureName);
  }
  static engine::Vector2 GetUV(engine::Transform* transform, std::string_view textureName = mainTexture) {
    return GetUV(OwnRenderer(transform), textureName);
  }

 private:
  static engine::Renderer* OwnRenderer(engine::Transform* transform);
};
