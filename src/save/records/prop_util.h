#pragma once
// PropUtil: the player's inventory. One counter per row of the prop table, stored as a preference string
// that holds the DES-enciphered decimal text of the count under the row's `key`; ball skins (ids 100 to
// 999) are owned when their entry deciphers to the marker word HAS_BALL; the tower-mode health sits under
// "key_gm_health" the same way. The inventory talks to the preference store directly (the gate's switch
// does not reach it) and announces every change of a counter with CC_PROP_REFRESH and the prop id.
//
// Seeding: the first use in a process gives every row whose `back_up_key` integer entry is unset its first
// count (balls from the secured value "LVS", shields from "PROP_SHIELD", the rest from `default_num`, never
// below 0; a ball skin with a first count above 0 starts owned) and then marks the row seeded, so a row
// keeps its count across launches and a row new to the table is seeded at the next launch. Every write
// seeds first, so no write is ever replaced by a first count.
//
// Guards: an id without a table row is logged; reads answer 0 (or the getter's fallback) and writes are
// refused. A change that would take a count below 0 is refused with a log line, so an over-spend never
// succeeds at a discount (callers check the balance first). A value that cannot be enciphered is not
// stored, and nothing is announced; the setters answer whether the value was stored.

#include <string>

class Prop_prop;

class PropUtil {
 public:
  static constexpr int ID_BALL = 1;
  static constexpr int ID_SHIELD = 3;
  static constexpr int ID_KEY = 4;
  static constexpr int ID_FUHUO = 5;  // revive token
  static constexpr int ID_SUPER_HEART = 6;
  static constexpr int ID_UNLOCK_SONG_A_BY_VEYLAND = 7;
  static constexpr int ID_UNLIMITED_REVIVE_FOR_TWO_HOURS = 8;
  static constexpr int ID_UNLIMITED_REVIVE_FOR_24_HOURS = 9;
  static constexpr int ID_UNLIMITED_BALL_FOR_24_HOURS = 10;
  static constexpr int ID_REVIVE_PRIVILEGE_FOR_14_DAYS = 11;
  static constexpr int ID_DIAMOND = 12;
  static constexpr int ID_FRAGMENT = 1000;
  static constexpr int ID_COLLECT_FRAGMENT = 1013;
  static constexpr int ID_ROLE_FRAG = 1014;
  static constexpr int ID_LEVEL_FRAG = 1015;
  static constexpr int ID_SHIELDBALL = 101;
  static constexpr int ID_BASKETBALL = 102;
  static constexpr int ID_MUMMYBALL = 103;
  static constexpr int ID_EYEBALL = 104;
  static constexpr int ID_MechanicsBALL = 105;
  static constexpr int ID_SnowBall = 106;
  static constexpr int ID_SoundBall = 107;
  static constexpr int ID_FloatBall = 108;
  static constexpr int ID_SongBall = 111;
  static constexpr int ID_NanguaBall = 112;
  static constexpr int ID_SONG_A_REMIX = 2001;
  static constexpr int ID_SONG_B = 2002;
  static constexpr int ID_SONG_B_REMIX = 2003;
  static constexpr int ID_SONG_C = 2004;

  // The enciphered word that marks a ball skin as owned (10 lower-case letters).
  static constexpr const char* HAS_BALL = "ballunlock";
  static constexpr const char* healthKey = "key_gm_health";
  // Ball skins have ids 100 to 999.
  static bool IsBallSkin(int id) { return id >= 100 && id <= 999; }

  static void TryInitialize();
  static const Prop_prop* getItem(int id);

  // Grants a prize: id 10 changes nothing; a ball skin is marked owned (the count is ignored); any other
  // id adds the count to its counter (refused when that would go below 0, or when the id has no row).
  static void addProp(int Prize_ID, int Prize_Count);
  static bool AddBall(int ID);
  static bool HasBall(int ID);
  // Ball skins 1 when owned, 0 when not; other props their counter, 0 when unreadable.
  static int getPropCount(int id);

  static int Get_Ball();  // fallback 10
  // Balls never run out: storing the ball count changes nothing and announces nothing.
  static bool Set_Ball(int value);
  static int Get_Shield();  // fallback 3
  static bool Set_Shield(int value);
  static int Get_YaoShi();  // keys; fallback 0
  static bool Set_YaoShi(int value);
  static int Get_Fuhuo();
  static bool Set_Fuhuo(int value);
  static int Get_Diamond();
  static bool Set_Diamond(int value);
  static int Unlimited_Revive();
  static bool Unlimited_Revive(int value);
  static int Unlimited_Revive_24h();
  static bool Unlimited_Revive_24h(int value);
  static int Unlimited_Ball_24h();
  static bool Unlimited_Ball_24h(int value);
  static int Get_Fragment();
  static bool Set_Fragment(int value);
  // Kept without a caller: one of the operations PropUtil offers; nothing in the game uses it yet.
  static int Get_Collect_Fragment();
  // These four seed first, store only when the row exists and announce nothing.
  static int Super_Heart();
  static bool Super_Heart(int value);
  // Kept without a caller: one of the operations PropUtil offers; nothing in the game uses it yet.
  static bool Revive_Privilege(int value);
  static int Role_Fragment();
  static bool Role_Fragment(int value);
  static int Level_Fragment();
  static bool Level_Fragment(int value);

  // Tower-mode health; fallback 0, no seeding. Health below 1 stores KEY_RESTORE_HEALTH_TIME (local time one
  // hour ahead); every stored health announces CC_HEALTH_CHANGE.
  static int health();
  static bool health(int value);

  // The attribution event that every key gain reports, and its JSON text.
  static constexpr const char* kKeyAttributionEvent = "attr_get_key";
  static std::string KeyAttributionJson();

  // Forgets that seeding ran in this process (tests that simulate a new launch over the same store).
  static void SimulateRestart() { m_Is_Init = false; }

 private:
  static int ReadCounter(int id, int fallback);
  static bool WriteCounter(int id, int value, bool announce);
  static void ReportKeyGain();

  static inline bool m_Is_Init = false;
};
