/*
 * Supplies the texts of the rating alert in the current language. Each getter looks up the table
 * row through CurrentWords, and the title and description then pass through Filled, which puts a
 * name in place of their mark. The table is constant and nothing is cached, so a change of
 * language takes effect at the next call.
 */
#include "parents/rating/RateUsLocalization.h"

#include <algorithm>
#include <array>

#include "engine/localization/Localization.h"

namespace {

using engine::Localization;

/// "#" stands for the app's name, and "$" for the store's.
struct Words {
  // Compared as a whole with the current language code, so regional forms such as "pt-BR" need a
  // row of their own.
  std::string_view code;
  // Holds one "#" and no "$", because the title getter fills in only the app's name.
  const char* rateMeTitle;
  // Holds one "$" and no "#", because the description getter fills in only the store's name.
  const char* rateMeDescription;
  // The button captions are returned as they stand, so a mark in them would be shown to the user.
  const char* rateMeNow;
  const char* rateMeLater;
};

/// English comes first.
constexpr auto kWords = std::to_array<Words>({
    {"en", "Enjoying the #?", "Please rate it on the $.", "Rate Now", "No, thanks"},
    {"ar", "هل يعجبك #؟", "يرجى تقييمه على $.", "قيّم الآن", "لا، شكرًا"},
    {"bg", "Харесва ли ви #?", "Моля, оценете го в $.", "Оцени сега", "Не, благодаря"},
    {"ca", "T'agrada #?", "Valora'l a $.", "Valora ara", "No, gràcies"},
    {"zh-CN", "喜欢 # 吗？", "请在 $ 上评分。", "立即评分", "不用了，谢谢"},
    {"zh-TW", "喜歡 # 嗎？", "請在 $ 上評分。", "立即評分", "不用了，謝謝"},
    {"zh", "喜欢 # 吗？", "请在 $ 上评分。", "立即评分", "不用了，谢谢"},
    {"hr", "Sviđa li vam se #?", "Ocijenite ga u trgovini $.", "Ocijeni sada", "Ne, hvala"},
    {"cs", "Líbí se vám #?", "Ohodnoťte ho v obchodě $.", "Ohodnotit", "Ne, děkuji"},
    {"da", "Kan du lide #?", "Bedøm det på $.", "Bedøm nu", "Nej tak"},
    {"nl", "Vind je # leuk?", "Beoordeel het op $.", "Nu beoordelen", "Nee, bedankt"},
    {"et", "Kas # meeldib?", "Palun hinda seda poes $.", "Hinda kohe", "Ei, aitäh"},
    {"fi", "Onko # mieleesi?", "Arvioi se $-kaupassa.", "Arvioi nyt", "Ei kiitos"},
    {"fr", "Vous aimez # ?", "Notez-le sur $.", "Noter", "Non, merci"},
    {"de", "Gefällt dir #?", "Bitte bewerte es bei $.", "Jetzt bewerten", "Nein, danke"},
    {"el", "Σας αρέσει το #;", "Βαθμολογήστε το στο $.", "Βαθμολόγηση", "Όχι, ευχαριστώ"},
    {"he", "נהנים עם #?", "נשמח לדירוג בחנות $.", "דרגו עכשיו", "לא, תודה"},
    {"hi", "क्या आपको # पसंद है?", "कृपया $ पर रेटिंग दें।", "अभी रेट करें", "नहीं, धन्यवाद"},
    {"hu", "Tetszik a #?", "Kérjük, értékelje itt: $.", "Értékelés", "Nem, köszönöm"},
    {"id", "Suka #?", "Beri nilai di $.", "Nilai sekarang", "Tidak, terima kasih"},
    {"it", "Ti piace #?", "Valutalo su $.", "Valuta ora", "No, grazie"},
    {"ja", "#はいかがですか？", "$で評価をお願いします。", "今すぐ評価", "評価しない"},
    {"ko", "#, 마음에 드시나요?", "$에서 평가해 주세요.", "지금 평가", "괜찮아요"},
    {"lt", "Ar patinka #?", "Įvertinkite parduotuvėje $.", "Įvertinti", "Ne, ačiū"},
    {"lv", "Vai patīk #?", "Lūdzu, novērtējiet to veikalā $.", "Novērtēt", "Nē, paldies"},
    {"ms", "Suka #?", "Sila beri penilaian di $.", "Nilai sekarang", "Tidak, terima kasih"},
    {"nb", "Liker du #?", "Vurder det på $.", "Vurder nå", "Nei takk"},
    {"pl", "Podoba Ci się #?", "Oceń w sklepie $.", "Oceń teraz", "Nie, dziękuję"},
    {"pt-BR", "Está gostando do #?", "Avalie na $.", "Avaliar agora", "Não, obrigado"},
    {"pt", "Está a gostar do #?", "Classifique-o na $.", "Classificar", "Não, obrigado"},
    {"ro", "Vă place #?", "Evaluați-l pe $.", "Evaluați acum", "Nu, mulțumesc"},
    {"ru", "Вам нравится #?", "Пожалуйста, оцените игру в $.", "Оценить", "Нет, спасибо"},
    {"sk", "Páči sa vám #?", "Ohodnoťte ho v obchode $.", "Ohodnotiť", "Nie, ďakujem"},
    {"es", "¿Te gusta #?", "Valóralo en $.", "Valorar ahora", "No, gracias"},
    {"sv", "Gillar du #?", "Betygsätt det på $.", "Betygsätt nu", "Nej tack"},
    {"th", "ชอบ # ไหม", "โปรดให้คะแนนบน $", "ให้คะแนนเลย", "ไม่ ขอบคุณ"},
    {"tr", "# hoşunuza gitti mi?", "Lütfen $ mağazasında puan verin.", "Puan ver",
     "Hayır, teşekkürler"},
    {"uk", "Вам подобається #?", "Будь ласка, оцініть гру в $.", "Оцінити", "Ні, дякую"},
    {"vi", "Bạn thích # chứ?", "Hãy đánh giá trên $.", "Đánh giá ngay", "Không, cảm ơn"},
    {"sr", "Da li vam se sviđa #?", "Ocenite ga u prodavnici $.", "Oceni sada", "Ne, hvala"},
    {"sl", "Vam je všeč #?", "Ocenite ga v trgovini $.", "Oceni zdaj", "Ne, hvala"},
    {"tl", "Nagugustuhan mo ba ang #?", "Paki-rate ito sa $.", "I-rate ngayon", "Hindi, salamat"},
});

// The reference points into the constant table and stays valid for the whole run.
const Words& CurrentWords() {
  const std::string currentLanguageShortCode = Localization::CurrentLanguageCode();
  // Searches from the top for an exact match. "zh-TW" finds its own row, while a code such as
  // "de-AT" does not match "de" and ends in the fallback.
  const auto* found = std::ranges::find(kWords, currentLanguageShortCode, &Words::code);
  // Falls back to the first row, which is why English has to stay at the top.
  return found == kWords.end() ? kWords.front() : *found;
}

// Replaces the first occurrence of the mark: "Enjoying the #?" with "Chess" becomes "Enjoying the
// Chess?". The text must contain the mark, since a failed find gives npos and replace then throws.
// Searching by bytes works for every language here, because in UTF-8 an ASCII character cannot
// occur inside a longer one.
std::string Filled(std::string text, char placeholder, std::string_view value) {
  return text.replace(text.find(placeholder), 1, value);
}

}  // namespace

std::string RateUsLocalization::GetDefaultLanguageRateUsTitle() {
  // The app's name comes from the general localization and not from this table, so its language is
  // chosen separately from that of the sentence around it.
  return Filled(CurrentWords().rateMeTitle, '#', Localization::Translate("app-title"));
}

std::string RateUsLocalization::GetDefaultLanguageRateUsDescription() {
  // The store's name is fixed, as RequestReviewAmazon is where this text is shown.
  return Filled(CurrentWords().rateMeDescription, '$', "Amazon");
}

std::string RateUsLocalization::GetDefaultLanguageRateUsNow() {
  return CurrentWords().rateMeNow;
}

std::string RateUsLocalization::GetDefaultLanguageRateUsLater() {
  // Labels the button to which RateUs gives no action.
  return CurrentWords().rateMeLater;
}
