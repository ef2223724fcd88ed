#include "util/scene/frame_anim.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"

namespace {

bool StartsWithIgnoreCase(const std::string& name, const std::string& prefix) {
  if (name.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

void Collect(engine::Transform* parent, const std::string& prefix, std::vector<std::pair<long, engine::Transform*>>& out) {
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    const std::string& name = child->GetGameObject()->Name();
    if (StartsWithIgnoreCase(name, prefix)) out.emplace_back(std::strtol(name.c_str() + prefix.size(), nullptr, 10), child);
    Collect(child, prefix, out);
  }
}

}  // namespace

bool FrameAnim::ClasstypeFrames::IsHidden(const engine::Transform* frame) { return frame->LocalPosition().x < -50000.0f; }

void FrameAnim::ClasstypeFrames::SetHidden(engine::Transform* frame, bool hidden) {
  if (!frame || IsHidden(frame) == hidden) return;
  engine::Vector3 p = frame->LocalPosition();
  p.x += hidden ? -hideOffset : hideOffset;
  frame->SetLocalPosition(p);
}

void FrameAnim::ClasstypeFrames::Initialise(std::vector<engine::Transform*> frames) {
  m_frames = std::move(frames);
  m_current = 0;
  m_initialised = true;
  m_shown = !m_frames.empty();
  for (size_t i = 0; i < m_frames.size(); ++i) SetHidden(m_frames[i], i != 0);
}

void FrameAnim::ClasstypeFrames::Next() {
  if (m_frames.empty()) return;
  SetHidden(m_frames[static_cast<size_t>(m_current)], true);
  m_current = (m_current + 1) % static_cast<int>(m_frames.size());
  SetHidden(m_frames[static_cast<size_t>(m_current)], false);
  m_shown = true;
}

void FrameAnim::ClasstypeFrames::ShowLast() {
  if (m_frames.empty()) return;
  for (auto* f : m_frames) SetHidden(f, true);
  m_current = static_cast<int>(m_frames.size()) - 1;
  SetHidden(m_frames.back(), false);
  m_shown = true;
}

void FrameAnim::ClasstypeFrames::Hide() {
  if (!m_initialised) {
    Debuger::LogError("FRAN: ERROR: Hide() called on a frame sequence that was never initialised");
    return;
  }
  if (m_frames.empty() || !m_shown) return;
  for (auto* f : m_frames) SetHidden(f, true);
  m_shown = false;
}

void FrameAnim::Sequence::Clear() {
  for (auto* f : m_frames) SetHidden(f, false);
  m_frames.clear();
  m_current = 0;
  m_shown = false;
}

void FrameAnim::Sequence::UpdateAlternate() {
  if (m_frames.empty()) return;
  const engine::Quaternion rotation = m_frames[static_cast<size_t>(m_current)]->LocalRotation();
  for (auto* f : m_frames) f->SetLocalRotation(rotation);
}

FrameAnim::SequenceAuto::SequenceAuto(engine::Transform* parentTransform, const std::string& switchNameStart) {
  std::vector<std::pair<long, engine::Transform*>> found;
  if (parentTransform) Collect(parentTransform, switchNameStart, found);
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<engine::Transform*> frames;
  for (auto& [number, frame] : found) frames.push_back(frame);
  Initialise(std::move(frames));
}
