/*
 * Holds the reminder texts in a constant table and finds a language's row by its normalized key. A
 * row lists the key, the instant text and the later text, and one with a key alone keeps the empty
 * defaults, which the notification controller takes as a sign to ask for English. New keys must be
 * written in the form that KeyOf produces, or no lookup will reach them.
 */
#include "parents/reminders/NotificationLocalizedTexts.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Letters.h"

namespace {

/// English comes first.
constexpr auto textsByLanguage = std::to_array<NotificationLocalizedTexts>({
    {"english", "The adventures of Kelvora and his friends are waiting for you.",
     "Kelvora and his friends are waiting for you"},
    {"arabic"},
    {"bulgarian"},
    {"catalan"},
    {"chinese-simplified", "快来和 Kelvora 一起玩吧！", "Kelvora 好无聊，来看看他吧！"},
    {"chinese-traditional", "快來和 Kelvora 一起玩吧！", "Kelvora 好無聊，來看看他吧！"},
    {"croatian"},
    {"czech"},
    {"danish", "Kom og leg med Kelvora!", "Kelvora keder sig. Kom og besøg ham!"},
    {"dutch", "Kom met Kelvora spelen!", "Kelvora verveelt zich. Kom je bij hem langs?"},
    {"estonian"},
    {"fillipino"},
    {"finnish", "Kelvora odottaa, tule leikkimään!", "Kelvora on pitkästynyt. Tule kylään!"},
    {"french", "Viens jouer avec Kelvora !", "Kelvora s'ennuie. Viens lui rendre visite !"},
    {"german", "Komm und spiel mit Kelvora!", "Kelvora langweilt sich. Besuch ihn doch!"},
    {"greek", "Έλα να παίξεις με τον Kelvora!", "Ο Kelvora βαριέται. Έλα να τον δεις!"},
    {"hebrew"},
    {"hindi"},
    {"hungarian"},
    {"indonesian", "Ayo bermain bersama Kelvora!", "Kelvora sedang bosan. Ayo kunjungi dia!"},
    {"italian", "Vieni a giocare con Kelvora!", "Kelvora si annoia. Vieni a trovarlo!"},
    {"japanese", "ケルヴォラといっしょにあそぼう！",
     "ケルヴォラがたいくつしているよ。あいにきてね！"},
    {"korean", "켈보라와 함께 놀아요!", "켈보라가 심심하대요. 만나러 와 주세요!"},
    {"latvian"},
    {"malay", "Mari bermain dengan Kelvora!", "Kelvora berasa bosan. Mari lawat dia!"},
    {"norwegian", "Kom og lek med Kelvora!", "Kelvora kjeder seg. Kom og besøk ham!"},
    {"polish"},
    {"portuguese", "Vem brincar com o Kelvora!", "O Kelvora está aborrecido. Vem visitá-lo!"},
    {"portuguese-brazil", "Venha brincar com o Kelvora!",
     "O Kelvora está entediado. Venha fazer uma visita!"},
    {"romanian"},
    {"russian", "Kelvora зовёт тебя играть!", "Kelvora скучает. Загляни к нему в гости!"},
    {"serbian"},
    {"slovak"},
    {"spanish", "¡Ven a jugar con Kelvora!", "Kelvora se aburre. ¡Ven a visitarlo!"},
    {"swedish", "Kom och lek med Kelvora!", "Kelvora har tråkigt. Kom och hälsa på!"},
    {"thai", "มาเล่นกับ Kelvora กันเถอะ!", "Kelvora เบื่อแล้ว แวะมาหาหน่อยนะ!"},
    {"turkish", "Gel, Kelvora ile oyna!", "Kelvora sıkılıyor. Gel, onu ziyaret et!"},
    {"ukrainian"},
    {"vietnamese", "Đến chơi cùng Kelvora nào!",
     "Kelvora đang buồn chán. Hãy ghé thăm bạn ấy nhé!"},
});

// Brings names and keys to one form: "Portuguese (Brazil)" becomes "portuguese (brazil)", then
// "portuguese brazil", then "portuguese-brazil". A text that is already a key passes through
// unchanged.
std::string KeyOf(std::string_view language) {
  std::string key = engine::LowerCase(language);
  std::erase_if(key, [](char letter) { return letter == '(' || letter == ')'; });
  std::ranges::replace(key, ' ', '-');
  return key;
}

}  // namespace

const NotificationLocalizedTexts& NotificationLocalizedTexts::Of(std::string_view language) {
  // The temporary key lives until the search is done, and the result points into the table, so the
  // returned reference stays valid for the whole run.
  const auto* found =
      std::ranges::find(textsByLanguage, KeyOf(language), &NotificationLocalizedTexts::key);
  // The fallback is whatever row stands first, so English must stay at the front. A row that is
  // found but has no translation is returned as it is, with empty texts.
  return found == textsByLanguage.end() ? textsByLanguage.front() : *found;
}
