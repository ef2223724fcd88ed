/*
 * Start gathers the renderers once, so ones added later are not adjusted; FixedUpdate derives a
 * queue from the target's batch and compares it with lastQueue before writing to materials.
 */
#include "render/effects/render_queue_modifier.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_panel.h"

void RenderQueueModifier::Start() { renderers = GetGameObject()->GetComponentsInChildren<engine::Renderer>(true); }

void RenderQueueModifier::FixedUpdate() {
  engine::UIWidget* widget = target.Get();
  if (!widget) return;
  const engine::UIDrawCall* batch = widget->DrawBatch();
  if (!batch) return;
  // A batch at queue 3000 gives 3001 for Front and 2999 for Back.
  const int queue = batch->RenderQueue() + (type == RenderType::Front ? 1 : -1);
  if (queue == lastQueue) return;
  lastQueue = queue;
  for (engine::Renderer* renderer : renderers) {
    if (engine::Material* own = renderer->GetMaterial()) own->SetRenderQueue(queue);
  }
}

void RenderQueueModifier::Properties(engine::PropertyIO& io) {
  io.Field("target", target);
  io.Field("type", type);
}
