// Tile display: when its row comes into range the tile borrows its ground piece and its addition from the
// pools, places, turns and colours them, binds its sound sources and starts its animation rig.

#include <array>
#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/course_services.h"
#include "track/geometry_pools.h"
#include "track/master_materials.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_animation_registry.h"
#include "util/math/randomizer.h"
#include "util/scene/transform_utils.h"

namespace {

using N = PrefabName;
using M = MaterialName;

constexpr float kQuarterTurn = 90.0f;   // degrees
// Multiplied by a random factor in Display to give a rotating tile its yAngle.
constexpr float kRotatingTilt = 30.0f;  // degrees either way

// Additions that hang from the tile's root when the tile has no ground piece.
constexpr std::array kNoGroundAdditions = {
    N::EnemyFloaterAirFallGround, N::RoadUp, N::EnemyExtendTile1, N::EnemyExtendTile2, N::EnemyExtendTile3,
    N::EnemyExtendTile4, N::EnemyLevel23TileDown, N::TurnTile, N::EnemyTileWhite, N::EnemyTileBlack,
    N::PickDownLv25Cube, N::PickDownLv25Cube1, N::SimulationJumpTitle, N::EnemyLv25CubeLive, N::EnemyLv25CubeDie,
    N::EnemyLv25MoveDici, N::EnemyLv26Dici, N::EnemyLv26DaDiShuLife, N::EnemyLv26DaDiShuDie, N::EnemySimulationDie,
    N::BeanBack6Tile, N::BeanLv34Jump1Tile, N::EnemyLv34BigCane, N::EnemyLv37Forward1Tile, N::EnemyLv37Forward2Tile,
    N::EnemyLv37Forward3Tile, N::EnemyLv37Forward4Tile, N::EnemyLv37Forward5Tile, N::EnemyLv40LeftWall,
    N::EnemyLv40RightWall, N::EnemyLv40_5TileLeft, N::EnemyLv40_5TileRight, N::EnemyLv40_4TileLeft,
    N::EnemyLv40_4TileRight, N::EnemyLv40_3TileLeft, N::EnemyLv40_3TileRight, N::EnemyLv40_2TileLeft,
    N::EnemyLv40_2TileRight, N::BeanLv42ClownDown, N::EnemyLv44FlyLeft, N::EnemyLv44FlyRight, N::EnemyLv44Yellow,
    N::EnemyLv44_RightBottom, N::EnemyLv44_LeftBottom, N::EnemyLv44_RightTop, N::EnemyLv44_LeftTop,
    N::BeanDouableJumpTile,
};
// The array takes its size from its entries, so adding or removing a name means changing this
// number too.
static_assert(kNoGroundAdditions.size() == 47);

bool HangsFromRoot(N name) {
  for (N n : kNoGroundAdditions) {
    if (n == name) return true;
  }
  return false;
}

// The ground materials that Display and DisplayAddition may apply from the master set; a tile with
// another material keeps what its borrowed piece came with.
bool IsTileMaterial(M m) { return m == M::General || m == M::Fragile || m == M::Mover || m == M::MoverAuto; }

std::shared_ptr<engine::Material> Master(M name) { return MasterMaterials::Item(name); }

// A null transform or an object without a Renderer is passed over silently, so callers need not
// check first.
void SetMaterial(engine::Transform* t, const std::shared_ptr<engine::Material>& material) {
  if (!t) return;
  if (auto* renderer = t->GetGameObject()->GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(material);
}

// Every descendant of the addition whose name begins with prefix takes the material.
void SetMaterialOnAll(engine::Transform* addition, const char* prefix, M material) {
  const auto found = TransformUtils::FindAll(prefix, addition);
  if (!found) return;
  // Looked up once, so all the matched parts receive the same material object.
  const auto shared = Master(material);
  for (engine::Transform* t : *found) SetMaterial(t, shared);
}

// Gives null when there is no board or the position is off it. IsValid has to run before Get, and
// callers have to test the result.
Tile* BoardTile(int segment, int row, int column) {
  SmartBoard* board = RunView::Board();
  return board && board->IsValid(segment, row, column) ? board->Get(segment, row, column) : nullptr;
}

}  // namespace

// Logs only the first failure of a tile, so later ones stay silent while displayErrorLogged is
// set. The step tells where it happened: 0 for the root, 2 for the ground piece, 6 for the beam.
void Tile::ReportDisplayFailure(int step, std::string_view what) {
  if (displayErrorLogged) return;
  displayErrorLogged = true;
  engine::LogError(fmt::format("display = {0}", prefab_names::Name(AdditionPrefabID.prefabName)));
  Debuger::LogError(fmt::format("Tile.Display==>{0}==>BallKilled:{1}==>worldNum:{2}==>percent:{3}==>ifBallKilled:{4}"
                                "==>{5}",
                                step, RunView::DebugBallKilled(), RunView::WorldNum(),
                                course_services::ProgressPercent(), RunView::DebugBallKilled(), what));
}

// Announces a rotating child to its parent, which sits in the same segment and row at column
// AnimParentTileNum. Display does this itself only for slider children.
void Tile::ApplyRotationParent() {
  if (!IsNeedRotation || !IsAnimChild) return;
  if (Tile* parent = BoardTile(SegmentIndex(), RowIndex(), AnimParentTileNum)) parent->ReceiveChild(Index);
}

void Tile::Display() {
  if (IsGeoDisplayed) return;
  // Set before any work, so a display that fails part way is not tried again while the flag
  // stands.
  IsGeoDisplayed = true;
  if (!RootTransform) {
    ReportDisplayFailure(0, fmt::format("the root of {0} is missing", ToString()));
    return;
  }
  RootTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
  // The leading :: is needed because the member PrefabID hides the type of the same name.
  const ::PrefabID key = PrefabID;
  const bool switchMaterials = !RunView::DisableMaterialSwitching();

  if (key.IsNotNull() && !IsGeoHidden) {
    m_GeoTransform = GeometryPools::Current().GetGeo(key);
    // Keeps the key the piece was requested under. It is set even when the pools lend nothing, so
    // it does not prove that a piece is held.
    m_geoKey = key;
    if (!m_GeoTransform) {
      // Not fatal: the addition is still shown and hangs from the root instead.
      ReportDisplayFailure(2, fmt::format("the pools lent no ground piece for {0}", key.ToString()));
    } else {
      m_GeoTransform->SetParent(RootTransform, false);
      m_GeoTransform->SetLocalPosition(IsSecondFloor ? SecondFloorVector3 : engine::Vector3(0.0f, 0.0f, 0.0f));
      // These are world angles, in quarter turns about z: _geoRotations of 1 gives -90 degrees and
      // 3 gives -270.
      m_GeoTransform->SetEulerAngles(engine::Vector3(0.0f, 0.0f, -kQuarterTurn * _geoRotations));
      if (switchMaterials && IsTileMaterial(MaterialName)) SetMaterial(m_GeoTransform, Master(MaterialName));
      // Must come before the next test, so that moving and sliding ground gets no "state"
      // sequence. The flag stays off on the tile afterwards.
      if (IsMover || IsMoverAuto || IsSlider) IsGroundSwitchable = false;
      if (IsGroundSwitchable) tileGroundSwitch = FrameAnim::SequenceAuto(m_GeoTransform, "state");
    }
  }

  // Runs after the ground piece is placed, because the addition becomes its child, and before the
  // audio lookup, which searches the addition.
  if (HasAddition && !IsAdditionDisplayed) DisplayAddition(m_GeoTransform);

  if (IsBeamSwitchable) {
    engine::Transform* beam = m_GeoTransform ? TransformUtils::FindChild(m_GeoTransform, "beam") : nullptr;
    if (beam) {
      tileBeamSwitch = FrameAnim::SequenceAuto(beam, "beam");
    } else {
      ReportDisplayFailure(6, fmt::format("{0} has no beam to switch", ToString()));
    }
  }
  if (HasAudio || HasAltAudio) {
    if (!m_AdditionTransform) {
      Debuger::LogError(fmt::format("TILE: ERROR: Attempt to find audio source on empty Addition transform for: {0}",
                                    ToString()));
    } else {
      // Writes straight to the member passed as source, so a failed lookup leaves it null and
      // logs, and no earlier pointer survives.
      const auto bind = [&](const char* child, engine::AudioSource*& source, fmt::format_string<std::string> missing) {
        engine::Transform* found = TransformUtils::Find(child, m_AdditionTransform);
        source = found ? found->GetGameObject()->GetComponent<engine::AudioSource>() : nullptr;
        if (!source) Debuger::LogErrorFormat(missing, ToString());
      };
      if (HasAudio) {
        bind("sound", AudioPlayer,
             "TILE: ERROR: Attempt to find audio source on a tile which didn't have an audio transform, "
             "specifically: {0}");
      }
      if (HasAltAudio) {
        bind("altSound", AltAudioPlayer,
             "TILE: ERROR: Attempt to find audio alternate source on a tile which didn't have an audio "
             "transform, specifically: {0}");
      }
    }
  }

  // Tiles without an animation kind end here, so steps meant for all tiles belong above this line.
  if (animType == AnimType::Null) return;
  if (IsSlider && IsAnimChild) {
    if (Tile* parent = BoardTile(SegmentIndex(), RowIndex(), AnimParentTileNum)) parent->ReceiveChild(Index);
  } else if (IsNeedRotation && !IsAnimChild) {
    // Chosen only for the tile that leads the rotation, and before CreateAnimator, so the rig
    // binding sees the angle.
    yAngle = kRotatingTilt * static_cast<float>(Randomizer::GetRandomOne());
  }
  if (!IsAnimSkipped) CreateAnimator();
}

// Checks its own conditions again, so it can be called apart from Display without borrowing a
// second addition.
void Tile::DisplayAddition(engine::Transform* /*geoToUse*/) {
  if (!HasAddition || IsAdditionDisplayed) return;
  IsAdditionDisplayed = true;
  // Clears the ground transform so that the parent choice below falls to the root. With a null
  // ground prefab, RoadUp takes this path; an addition not in the list uses whatever
  // m_GeoTransform holds.
  if (PrefabID.prefabName == N::Null && HangsFromRoot(AdditionPrefabID.prefabName)) m_GeoTransform = nullptr;
  m_AdditionTransform = GeometryPools::Current().GetGeo(AdditionPrefabID);
  m_additionKey = AdditionPrefabID;
  if (!m_AdditionTransform) {
    Debuger::LogError(fmt::format("TILE: ERROR: Recieved null addition transform for {0}, with Addition PrefabID {1}",
                                  ToString(), AdditionPrefabID.ToString()));
    return;
  }
  m_AdditionTransform->SetParent(m_GeoTransform ? m_GeoTransform : RootTransform, false);
  // Pool pieces are reused, so position and angles are reset here. The offset and the arrow's turn
  // must follow, or this would wipe them.
  m_AdditionTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  m_AdditionTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
  if (AdditionOffset) TransformUtils::MoveX(m_AdditionTransform, static_cast<float>(*AdditionOffset));

  if (IsMobileTrigger) {
    // The arrow faces its direction: Top 0, Right 1, Bottom 2, Left 3 quarter turns.
    const float facing = static_cast<float>(static_cast<int>(direction)) * 0.5f;
    if (facing != _geoRotations) {
      // The addition already turns with its ground, so only the difference is applied. A direction
      // value of 2 gives facing 1; on ground turned 3 quarters that is (1 - 3) * 90 = -180 degrees
      // about -z.
      m_AdditionTransform->Rotate(engine::Vector3(0.0f, 0.0f, -1.0f), (facing - _geoRotations) * kQuarterTurn,
                                  engine::Space::Self);
    }
    // Must precede the next test, which starts the "state" sequence.
    IsAdditionSwitchable = true;
  }
  if (IsAdditionSwitchable) tileAdditionSwitch = FrameAnim::SequenceAuto(m_AdditionTransform, "state");

  // Only material changes may follow, since this return skips the rest when switching is disabled.
  if (RunView::DisableMaterialSwitching()) return;
  if (HasAdditionShadow) {
    if (IsTileMaterial(MaterialName)) {
      SetMaterialOnAll(m_AdditionTransform, "shadow", MaterialName);
    } else {
      Debuger::LogError(fmt::format("TILE: ERROR: Found unexpected addition shadow on ground material type {0}",
                                    material_names::Name(MaterialName)));
    }
  }
  if (HasAdditionBase) {
    if (IsTileMaterial(MaterialName)) {
      // Bases know two looks: fragile ground keeps Fragile, while General, Mover and MoverAuto all
      // give General. Shadows above take the ground's own material instead.
      SetMaterialOnAll(m_AdditionTransform, "base", MaterialName == M::Fragile ? M::Fragile : M::General);
    } else {
      Debuger::LogError(fmt::format("TILE: ERROR: Found unexpected addition base on ground material type {0}",
                                    material_names::Name(MaterialName)));
    }
  }
}

// Swaps a fragile tile's ground to the FragileActive material. Calling it again sets the same
// material, and without a ground piece SetMaterial does nothing.
void Tile::RecolorGround() {
  if (!IsGroundRecolorable) return;
  if (!IsFragile) {
    Debuger::LogError(fmt::format("TILE: ERROR: Attempt to recolor non-fragile tile {0}.  This functionality has "
                                  "only been coded for fragile tiles, so recheck logic",
                                  ToString()));
    return;
  }
  if (!RunView::DisableMaterialSwitching()) SetMaterial(m_GeoTransform, Master(M::FragileActive));
}
