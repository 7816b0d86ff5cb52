/*
 * Holds the fixed texts of both windows as constexpr UTF-16 views, with qstr turning one into a
 * QString only where a widget needs it. Controls come as a caption and a tip side by side. The
 * status texts stand one for each way a recording can fail, and the rest are labels and messages
 * of the main and about windows.
 */
#pragma once

// The fixed texts of both windows, kept code point for code point.

#include <QString>

#include <string_view>

namespace vornika {

// Our texts as Qt strings, code unit for code unit.
inline QString qstr(std::u16string_view text) { return QStringView(text).toString(); }

} // namespace vornika

namespace vornika::texts {

// String literals have static storage, so these views never dangle and can be passed around
// freely; only qstr makes a copy.
inline constexpr std::u16string_view kStartCaption = u"إبدأ القراءة";
inline constexpr std::u16string_view kStartTip
    = u"اقْرَأْ بِاسْمِ رَبِّكَ الَّذِي خَلَقَ، خَلَقَ الْإِنسَانَ مِنْ عَلَقٍ، اقْرَأْ وَرَبُّكَ الْأَكْرَمُ، الَّذِي عَلَّمَ بِالْقَلَمِ، عَلَّمَ الْإِنسَانَ مَا لَمْ يَعْلَمْ";
inline constexpr std::u16string_view kPauseCaption = u"إيقاف مؤقت";
inline constexpr std::u16string_view kPauseTip = u"اضغط هنا للإيقاف المؤقت";
inline constexpr std::u16string_view kAboutCaption = u"نبذة";
inline constexpr std::u16string_view kAboutTip = u"حول البرنامج والمبرمج";
inline constexpr std::u16string_view kExitCaption = u"خروج";
inline constexpr std::u16string_view kExitTip = u"الطيهوري يقول: رافقتك السلامة";
inline constexpr std::u16string_view kInstruction = u"ابني وابنتي المجتهدين: استمعا إلى القراءة مع ملاحظة الحروف";
inline constexpr std::u16string_view kVerseStartText = u"أعوذ بالله من الشيطان الرجيم";
inline constexpr std::u16string_view kTransportTip = u"اضغط هنا لإعادة التشغيل من البداية";
inline constexpr std::u16string_view kFarewellMessage = u"نتمنى ان تكونوا قد استفدتم من البرنامج";
inline constexpr std::u16string_view kFarewellTitle = u"مكتبة الطيهوري للمعلومات الدينية";
inline constexpr std::u16string_view kAboutWindowCaption = u"حول البرنامج";
inline constexpr std::u16string_view kPictureTip = u"ولدي: حياك الله في موقع الفرزدانة";
inline constexpr std::u16string_view kProgramWord = u"برنامج";
inline constexpr std::u16string_view kAboutLabel2 = u"برمجة وإعداد";
inline constexpr std::u16string_view kAboutLabel3 = u"الشيخ زهمان الطيهوري";
inline constexpr std::u16string_view kAboutLabel5 = u"انتاج: 16/محرم/1429هج";
inline constexpr std::u16string_view kAboutLabel6 = u"الموافق: 25/يناير/2008م";
inline constexpr std::u16string_view kAboutLabel7 = u"راسلنا على العنوان التالي";
// Carries its vowel marks as written and is left unnormalised, code point for code point, so any
// edit to their order changes the text drawn.
inline constexpr std::u16string_view kBasmala = u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ";
inline constexpr std::u16string_view kClosingFormula = u"صدق الله العلي العظيم";

// The multimedia control's own status texts, one for each way a recording fails it.
inline constexpr std::u16string_view kStatusUnknownDevice = u"نوع الجهاز غير معروف";
inline constexpr std::u16string_view kStatusUnknownCommand = u"أمر غير معروف";
inline constexpr std::u16string_view kStatusNotOpen = u"لا يوجد ملف مفتوح";
// The file cases are kept apart (missing, not a file, unreadable, empty) so that each failed check
// on the recording's path gets its own text.
inline constexpr std::u16string_view kStatusFileMissing = u"ملف التلاوة غير موجود";
inline constexpr std::u16string_view kStatusNotAFile = u"مسار التلاوة ليس ملفا";
inline constexpr std::u16string_view kStatusUnreadable = u"تعذرت قراءة ملف التلاوة";
inline constexpr std::u16string_view kStatusEmptyFile = u"ملف التلاوة فارغ";
inline constexpr std::u16string_view kStatusUnsupported = u"صيغة ملف التلاوة غير مدعومة";
inline constexpr std::u16string_view kStatusPlayback = u"تعذر تشغيل ملف التلاوة";
inline constexpr std::u16string_view kStatusStalled = u"توقف تشغيل ملف التلاوة";

} // namespace vornika::texts
