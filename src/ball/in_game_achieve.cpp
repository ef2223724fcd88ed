/*
 * Runs the clock and alpha of a group of counters that switches itself off, and each enabling
 * starts both again. OnEnable and Update only set the alpha; Apply carries it to the icon
 * materials and number texts.
 */
#include "ball/in_game_achieve.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"

TR_REGISTER_COMPONENT(InGameAchieve, "InGameAchieve");

void InGameAchieve::Properties(engine::PropertyIO& io) {
  io.Field("m_Color", m_Color);
  io.Field("m_Icon", m_Icon);
  io.Field("m_Num", m_Num);
}

void InGameAchieve::OnEnable() {
  alpha = 1.0f;
  time = 0.0f;
  Apply();
}

void InGameAchieve::Update() {
  const float dt = engine::Time::DeltaTime();
  time += dt;
  if (time > opaqueTime) {
    // Each frame closes dt × fadeRate of the gap to zero: at 0.02 s that is a tenth, so alpha goes
    // 1, 0.9, 0.81. The cap keeps a frame longer than 0.2 s from taking it below zero.
    alpha += (0.0f - alpha) * std::min(1.0f, dt * fadeRate);
    Apply();
  }
  if (time > shownTime) GetGameObject()->SetActive(false);
}

void InGameAchieve::Apply() {
  engine::Color c = m_Color;
  c.a = alpha;
  for (size_t i = 0; i < m_Icon.size() && i < drivenEntries; ++i) {
    if (m_Icon[i]) {
      if (engine::Material* material = m_Icon[i].Get()->GetMaterial()) material->SetColor(colorName, c);
    }
  }
  for (size_t i = 0; i < m_Num.size() && i < drivenEntries; ++i) {
    if (m_Num[i]) m_Num[i].Get()->SetColor(c);
  }
}
