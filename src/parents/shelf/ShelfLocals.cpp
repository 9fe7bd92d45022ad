/*
 * Looks up the shelf's fixed words by the current language code. Each getter goes through
 * CurrentWords, which searches the table anew on every call, so a change of language shows at the
 * next call without any reset. Words already put on a label stay until they are set again.
 */
#include "parents/shelf/ShelfLocals.h"

#include <algorithm>
#include <array>

#include "engine/localization/Localization.h"

namespace Kelvora::MoreApps {
namespace {

struct Words {
  // Compared as a whole, so regional codes need rows of their own, as "pt-BR" has beside "pt".
  std::string_view code;
  const char* openLocalization;
  const char* getNowLocalization;
  const char* featuredLocalization;
};

/// English comes first.
constexpr auto kWords = std::to_array<Words>({
    {"en", "Open", "Get now", "Featured"},
    {"ar", "ﺢﺘﻓ", "نﻻﺍ ﻞﺼﺣﺍ", "زيمتم"},
    {"ca", "Obert", "Aconseguir", "Recomanat"},
    {"zh-CN", "打开", "立即获取", "精选"},
    {"zh-TW", "打開", "立即獲取", "精選"},
    {"zh", "打開", "立即獲取", "精选"},
    {"hr", "Otvoriti", "Uzmi odmah", "Preporučeni"},
    {"cs", "Otevřít", "Získejte nyní", "Doporučeno"},
    {"da", "Åben", "Får nu", "Udvalgte"},
    {"nl", "Openen", "Krijg nu", "Uitgelicht"},
    {"fil", "Open", "Get now", "Inirekomenda"},
    {"fi", "Avata", "Mene nyt", "Kiinnostavat"},
    {"fr", "Ouvrir", "Obtenir", "En vedette"},
    {"de", "Öffnen", "Erhalten", "Angesagt"},
    {"el", "Για να ανοίξω", "Παίρνω", "Προτεινόμενα"},
    {"he", "לפתוח", "לבקל", "מומלץ"},
    {"hi", "को खोलने के लिए", "प्राप्त", "सिफारिश की"},
    {"hu", "Kinyitni", "Kap", "Ajánlott"},
    {"id", "Membuka", "Dapatkan", "Unggulan"},
    {"it", "Aprire", "Ottenere", "In primo piano"},
    {"ja", "開く", "取得する", "注目"},
    {"ko", "열기 위해", "가져 오기", "추천"},
    {"ms", "Buka", "Dapatkan", "Disediakan"},
    {"nb", "Åpen", "Få", "Utvalgt"},
    {"pl", "Otworzyć", "Otrzymać", "Zalecana"},
    {"pt-BR", "Abrir", "Obter", "Destaque"},
    {"pt", "Abrir", "Obter", "Destaque"},
    {"ro", "Deschis", "Obține", "Recomandate"},
    {"ru", "Открыть", "Скачать", "Рекомендуем"},
    {"sk", "Otvorené", "Získajte", "Odporúča"},
    {"es", "Abrir", "Obtener", "Destacado"},
    {"sv", "Öppna", "Skaffa sig", "Dagens"},
    {"th", "เปิด", "รับ", "แนะนำ"},
    {"tr", "Açık", "Almak", "Öne çıkan"},
    {"uk", "Відкривати", "Отримати", "Рекомендовано"},
    {"vi", "Mở", "Được", "Đặc sắc"},
    {"sr", "Otvoriti", "Dođi odmah", "Preporučeno"},
    {"lt", "Atidaryti", "Gauti dabar", "Rekomenduojamas"},
    {"sl", "Odpreti", "Dobi zdaj", "Priporočeno"},
    {"bg", "Отварям", "Вземи сега", "Препоръчани"},
    {"et", "Avama", "Hangi kohe", "Soovitatav"},
    {"lv", "Atvērt", "Nokļūt tūlīt", "Leteicams"},
    {"tl", "Buksan", "Kunin mo", "Inirekomenda"},
});

// Returns a row of the constant table, which lives as long as the program, so the reference stays
// valid. The search is exact and case-sensitive: "pt-BR" finds its own row, while "pt-PT" matches
// neither that nor "pt" and falls back to English.
const Words& CurrentWords() {
  const std::string code = engine::Localization::CurrentLanguageCode();
  const auto* found = std::ranges::find(kWords, code, &Words::code);
  // The fallback is simply the first row, so English has to stay at the front when rows are added
  // or sorted.
  return found == kWords.end() ? kWords.front() : *found;
}

}  // namespace

std::string ShelfLocals::GetDefaultLanguageOpen() {
  return CurrentWords().openLocalization;
}

std::string ShelfLocals::GetDefaultLanguageGetNow() {
  return CurrentWords().getNowLocalization;
}

std::string ShelfLocals::GetDefaultLanguageFeatured() {
  return CurrentWords().featuredLocalization;
}

bool ShelfLocals::IsInDisplayOrder() {
  // Tied to the table: a row whose words are stored in display order has to be named here too, or
  // its text would be laid out as if in reading order. An unknown code falls back to the English
  // row and gives false.
  return CurrentWords().code == "ar";
}

}  // namespace Kelvora::MoreApps
