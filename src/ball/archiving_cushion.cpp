/*
 * Times a spell during which the ball's look cycles through a fixed list of colours. OnStart arms
 * it, OnUpdate advances it and closes it when the time is up, and Refresh closes it at once
 * without putting the ball's look back. IsOpen and m_isRun rise and fall together; OnUpdate itself
 * looks only at m_isRun.
 */
#include "ball/archiving_cushion.h"

#include "app/device/device_quality_checker.h"
#include "ball/ball_run_services.h"
#include "engine/time/time.h"
#include "render/look/material_manager.h"
#include "runstate/run_state.h"

ArchivingCushion::ArchivingCushion()
    : m_colors{{
          {0.0f, 0.0f, 1.0f, 1.0f},      // blue
          {1.0f, 0.92f, 0.016f, 1.0f},   // yellow
          {0.0f, 0.0f, 0.0f, 1.0f},      // black
          {0.5f, 0.5f, 0.5f, 1.0f},      // gray
          {0.0f, 1.0f, 0.0f, 1.0f},      // green
          {0.5f, 0.5f, 0.5f, 1.0f},      // grey
          {1.0f, 0.0f, 0.0f, 1.0f},      // red
      }} {}

void ArchivingCushion::Refresh() {
  IsOpen = false;
  m_time = 0.0f;
  m_isRun = false;
}

void ArchivingCushion::OnStart(float duration) {
  m_isRun = true;
  IsOpen = true;
  m_time = 0.0f;
  m_duration = duration;
}

void ArchivingCushion::OnUpdate() {
  if (!m_isRun) return;
  const bool lowestTier = DeviceQualityChecker::QualityIsPour();
  // The counter is tested before it grows, so the first spell changes the look in its updates 0,
  // 4, 8 and so on.
  if (m_interval % framesPerColour == 0) {
    if (lowestTier) {
      MaterialManager::SetBallIndex(m_colorIndex);
    } else {
      MaterialManager::setBallColor(m_colors[static_cast<size_t>(m_colorIndex)]);
    }
    m_colorIndex = (m_colorIndex + 1) % static_cast<int>(m_colors.size());
  }
  ++m_interval;
  // Unscaled time keeps the spell's length the same when the game's time scale is changed.
  m_time += engine::Time::UnscaledDeltaTime();
  const EArchivingType revive = RunView::ArchivingType();
  const bool revived = revive == EArchivingType::InSitu || revive == EArchivingType::ArchivingPoint;
  if (revived) BallRunViewServices::Current().ShowInvincible(m_time);
  // Tested after the frame's time is added, so a duration of 0 ends within the first update.
  if (m_time >= m_duration) {
    if (revived) BallRunViewServices::Current().HideInvincible();
    if (lowestTier) {
      MaterialManager::SetBallIndex(MaterialManager::currentBallIndex);
    } else {
      MaterialManager::setBallColor(MaterialManager::currentBallColor);
    }
    IsOpen = false;
    m_time = 0.0f;
    m_isRun = false;
  }
}
