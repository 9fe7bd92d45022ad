#pragma once

#include <string>

/// The album's size, and how far it has been filled. Cards and pieces count from 1.
class Album {
 public:
  static constexpr int kCards = 20;
  static constexpr int kPiecesPerCard = 8;
  static constexpr int kPieces = kCards * kPiecesPerCard;

  /// What the analytics call the album's two views.
  static constexpr const char* s_postcardGallery = "postcard_gallery";
  static constexpr const char* s_postcardPreview = "postcard_preview";

  /// `piece` counts through the whole album.
  static std::string PieceAddress(int piece);

  /// Pieces that have been earned, but have not yet flown onto their cards.
  static int PiecesWaiting();

  /// How many of that card's pieces have flown onto it.
  static int PiecesOn(int card);

  /// The card that the piece after so many belongs to; the last one when there is no such piece.
  static int CardAfter(int pieces);
};
