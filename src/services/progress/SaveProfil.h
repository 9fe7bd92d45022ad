#pragma once

/// The child's saved vehicle, colours, album and coins. What was never saved reads 0, and nothing
/// is checked against the content here.
class SaveProfil {
 public:
  /// The chosen vehicle.
  static int LoadIdTransport();
  static void SaveIdTransport(int number);

  /// The vehicle that the garage showed last.
  static void SaveIdTransportActive(int number);

  static int LoadColor(int idTransport);
  static void SaveColor(int idTransport, int idColor);

  /// Album pieces earned. Saving adds `count` to them.
  static int LoadCardStage();
  static void SaveCardStage(int count);

  /// Album pieces that have been shown flying in. Saving adds one.
  static int LoadCardAnim();
  static void SaveCardAnim();

  /// Brings the pieces earned within 0 to `most`, and those shown within 0 to those earned.
  static void HoldCardsWithin(int most);

  /// Coins on the reward bar, carried to the next level's end.
  static int LoadCoin();
  static void SaveCoin(int count);
};
