#include "ball/ball.h"

#include "save/records/record_services.h"
#include "util/scene/transform_utils.h"

void Ball::ShowShield() {
  if (!Shield) return;
  Shield->SetActive(true);
  TransformUtils::Show(Shield->GetTransform());
}

void Ball::HideShield() {
  if (!Shield) return;
  Shield->SetActive(false);
  TransformUtils::Hide(Shield->GetTransform());
}

void Ball::OnDestroy() {
  if (s_connected == this) ConnectShield(nullptr);
}

void Ball::ConnectShield(Ball* ball) {
  s_connected = ball;
  RecordServices& services = RecordServices::Current();
  if (!ball) {
    services.showShield = nullptr;
    services.hideShield = nullptr;
    services.playShieldSound = nullptr;
    return;
  }
  services.showShield = [ball] { ball->ShowShield(); };
  services.hideShield = [ball] { ball->HideShield(); };
  services.playShieldSound = [ball] {
    if (ball->ShieldSound) ball->ShieldSound->Play();
  };
}
