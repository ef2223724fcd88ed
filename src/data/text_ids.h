#pragma once
// The interface texts the code shows, by name: the ids of the text table's named lines.
// Written by tools/tables/make_text_ids.py from tools/tables/texts_ui.py and texts_ui2.py; name a text
// there and run the script, rather than editing this file.

namespace TextId {

// The name of world n (1 to 53) is text WorldNameBase + n.
inline constexpr int WorldNameBase = 10000;

inline constexpr int BallsCount = 12;  // Balls: {0}
inline constexpr int Loading = 15;  // Loading...
inline constexpr int VideoForBalls = 20;  // Watch a video for {0} balls
inline constexpr int RateNotNow = 24;  // Not now
inline constexpr int TutorialDoneTitle = 27;  // Well done!
inline constexpr int DialogOk = 30;  // OK
inline constexpr int RateNow = 32;  // Rate now
inline constexpr int RateMessage = 33;  // Enjoying the game? Please give us a rating!
inline constexpr int SecondsUnit = 36;  // s
inline constexpr int NoNetwork = 46;  // No network connection. Please check your network and try again.
inline constexpr int NoticeOk = 58;  // OK
inline constexpr int RecordExplained = 71;  // Tap record to capture your next run and share it with friends.
inline constexpr int NoVideoReady = 72;  // No video is available right now. Please try again later.
inline constexpr int DataCollectionOptOut = 79;  // Stop sharing
inline constexpr int VideoPreparing = 90;  // Preparing video...
inline constexpr int FreeDiamondsOffer = 91;  // Out of diamonds? Watch a video to get some for free!
inline constexpr int DialogCancel = 92;  // Cancel
inline constexpr int DialogYes = 93;  // Yes
inline constexpr int OfflineForVideo = 94;  // You are offline. Connect to the internet to watch a video.
inline constexpr int Unlock = 105;  // Unlock
inline constexpr int NotEnoughKeys = 108;  // You don't have enough keys. Visit the shop?
inline constexpr int Quit = 110;  // Quit
inline constexpr int QuitWithoutDoubling = 112;  // Quit now? You keep your reward but give up doubling it.
inline constexpr int VideoCountdown = 114;  // Video ready in {0}s
inline constexpr int DownloadTip = 124;  // The world's content is downloading.
inline constexpr int DownloadTipSecondLine = 133;  // Please stay connected until it is done.
inline constexpr int NewWorldFlag = 145;  // NEW
inline constexpr int RewardGuideFirstLine = 146;  // Finish world {0}
inline constexpr int RewardGuideSecondLine = 147;  // to unlock world {0}
inline constexpr int Play = 149;  // Play
inline constexpr int LockedWorld = 161;  // Reach {1} in world {0} to unlock this world.
inline constexpr int Go = 162;  // Go
inline constexpr int ShopButton = 164;  // Shop
inline constexpr int OfflineForSocial = 171;  // You are offline. Please connect and try again.
inline constexpr int RecommendTitle = 185;  // Recommended for you
inline constexpr int NewWorldCard = 186;  // A brand-new world awaits!
inline constexpr int QualityHigh = 187;  // High
inline constexpr int QualityLow = 188;  // Low
inline constexpr int QualityLowest = 189;  // Very low
inline constexpr int GlobalBoardTitle = 192;  // Global Leaderboard
inline constexpr int CountryCaption = 193;  // Country
inline constexpr int NameCaption = 194;  // Name
inline constexpr int DefaultPlayerName = 196;  // Player
inline constexpr int RefreshTooOften = 200;  // Please wait a moment before refreshing again.
inline constexpr int LeaderboardFailed = 201;  // The leaderboard could not be loaded. Please try again later.
inline constexpr int LeaderboardHelpFirst = 203;  // How ranks work:
inline constexpr int LeaderboardHelpSecond = 204;  // Players are ranked by the worlds they have finished, then by di...
inline constexpr int ShareRank = 205;  // I'm ranked {0} on the leaderboard! Can you beat me?
inline constexpr int NotRankedYet = 206;  // You are not on the leaderboard yet. Finish a world to join it!
inline constexpr int EmptyName = 207;  // Please enter a name.
inline constexpr int Revive = 211;  // Revive
inline constexpr int MadeWorldBoard = 231;  // You made it onto this world's leaderboard!
inline constexpr int WorldBoardHelp = 232;  // Each world keeps its own board of best runs. Collect every diamond to...
inline constexpr int WelfareTitle = 260;  // Welcome Gift
inline constexpr int Claim = 262;  // Claim
inline constexpr int WelfareSubtitle = 264;  // A free gift for every day you play
inline constexpr int TutorialDoneMessage = 282;  // Slide to steer the ball and stay on the tiles. Now try a real world!
inline constexpr int TutorialTip1First = 285;  // Slide left and right
inline constexpr int TutorialTip1Second = 286;  // to steer the ball
inline constexpr int TutorialTip2First = 293;  // Avoid the dangers
inline constexpr int TutorialTip2Second = 294;  // and reach the finish
inline constexpr int RoleFragmentsReceived = 310;  // Role fragments +{0}
inline constexpr int Unlocked = 311;  // {0} unlocked!
inline constexpr int LeaderboardTabNotChosen = 319;  // Choose the leaderboard tab to see the ranks.
inline constexpr int RecommendedWorldTitle = 326;  // Try This World!
inline constexpr int RecommendedWorldExplanation = 327;  // Play it now and earn extra rewards
inline constexpr int DataCollectionOptOutQuestion = 328;  // Stop sharing anonymous usage data with us? You can turn...
inline constexpr int WorldShareReached = 330;  // {0}% of the world reached
inline constexpr int RecommendedWorldCard = 340;  // Play {0}
inline constexpr int RecommendedWorldCardExplanation = 341;  // Finish 10 runs to open the gift
inline constexpr int TapToOpen = 342;  // Tap to open
inline constexpr int CheckpointReviveExplanation = 346;  // Go on from {0}% of the world
inline constexpr int GiveUpQuestion = 347;  // End this run here? Your progress and gems so far are kept.
inline constexpr int ThinkAgain = 348;  // Think again
inline constexpr int ConfirmOk = 349;  // OK
inline constexpr int Try = 354;  // Try
inline constexpr int PlayNow = 355;  // Play now
inline constexpr int FreeFragmentClaims = 357;  // Free fragments claimed today: {0}/7
inline constexpr int TrialTarget = 360;  // The trial ends at {0}%
inline constexpr int WorldFragments = 362;  // Fragments of {0}
inline constexpr int Events = 367;  // Events
inline constexpr int LastPlayed = 368;  // Last played
inline constexpr int TowerExplanationFirst = 369;  // Climb the tower floor by floor
inline constexpr int TowerExplanationSecond = 370;  // Every floor brings rewards
inline constexpr int RefillTowerHealth = 374;  // Refill
inline constexpr int TowerFinished = 376;  // You have climbed the whole tower!
inline constexpr int LeaveTowerFirst = 378;  // Leave the tower?
inline constexpr int LeaveTowerSecond = 379;  // Your climb will end here.
inline constexpr int SaleEndsIn = 385;  // Sale ends in
inline constexpr int AccumulateUnlockRule = 390;  // Enter worlds {0} times today and this one opens for free
inline constexpr int BuyToPlayUnlimited = 391;  // Buy it to play without limits
inline constexpr int LevelSetTitle = 410;  // Halloween Worlds
inline constexpr int LevelSetCondition = 412;  // Reach {2}% in world {0} to open world {1}
inline constexpr int LevelSetOrBuy = 413;  // or unlock it with diamonds
inline constexpr int UnlockOneWorld = 414;  // Unlock world {0}
inline constexpr int UnlockAll = 415;  // Unlock all
inline constexpr int LevelSetUnlocked = 416;  // Every Halloween world is unlocked!
inline constexpr int WorldWaiting = 417;  // Waiting...
inline constexpr int OpenWorldBeforeFirst = 418;  // Open world {0} first
inline constexpr int WorldCanBeOpened = 419;  // World {0} can be opened!
inline constexpr int RolesUnlocked = 430;  // Unlocked: {0}/{1}
inline constexpr int CheckpointReviveByVideo = 431;  // Revive (+{0} hearts by video)

}  // namespace TextId
