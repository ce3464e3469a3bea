// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's own texts, those it shows around the lab's window, in the language of the
// sources. lupdate reads them from here into every language's .ts file (context "WebPage"), where
// they are translated with the window's texts, and the web build writes each language's into the
// page (page_texts.py), which shows them before the program has loaded. No program includes this
// file, and the window's translations leave these texts out (i18n/CMakeLists.txt).
#pragma once

struct PageText {
    const char* key; // the page's name for the text
    const char* source;
};

inline constexpr PageText kPageTexts[] = {
    //: The page's title, in the browser's tab and window title and for bookmarks: the lab's name,
    //: as on its title page; also the name of the page installed as an app.
    {"title", QT_TRANSLATE_NOOP("WebPage", "Измерение показателя преломления")},
    //: The name under the icon of the page installed as an app, where the title above is too
    //: long: one word of at most 12 letters.
    {"shortName", QT_TRANSLATE_NOOP("WebPage", "Преломление")},
    //: Instead of the lab in a browser that runs no JavaScript. The page then cannot tell which
    //: language to speak and shows this text in every language, each in a line of its own.
    {"noscript",
     QT_TRANSLATE_NOOP("WebPage",
                       "Для лабораторной работы в браузере должен быть включён JavaScript.")},
    //: Over the window's place while the program is being downloaded, above a progress bar.
    {"loading", QT_TRANSLATE_NOOP("WebPage", "Загрузка лабораторной работы…")},
    //: Replaces the text above once the program is downloaded and starts, which takes a few
    //: seconds.
    {"starting", QT_TRANSLATE_NOOP("WebPage", "Запуск лабораторной работы…")},
    //: Instead of the lab in a browser that cannot run it. Keep the names WebAssembly and WebGL.
    {"unsupported",
     QT_TRANSLATE_NOOP("WebPage",
                       "Этот браузер не может показать лабораторную работу: нужны WebAssembly и "
                       "WebGL.")},
    //: Instead of the window after the program stopped on an error, above the link "Начать
    //: заново".
    {"stopped", QT_TRANSLATE_NOOP("WebPage", "Лабораторная работа остановилась из-за ошибки.")},
    //: Instead of the window when the program could not be downloaded, above the link "Начать
    //: заново".
    {"failedToLoad", QT_TRANSLATE_NOOP("WebPage", "Не удалось загрузить лабораторную работу.")},
    //: Instead of the window after the student closed it with "Закрыть" (a page cannot close its
    //: browser tab), above the link "Начать заново".
    {"finished", QT_TRANSLATE_NOOP("WebPage", "Работа завершена.")},
    //: A link under the texts above that loads the page again, starting the lab anew.
    {"startAgain", QT_TRANSLATE_NOOP("WebPage", "Начать заново")},
    //: The button below the window, shown after the first check, that opens the record of the
    //: student's work to print or save; also the record's subheading.
    {"result", QT_TRANSLATE_NOOP("WebPage", "Результат")},
    //: In the record, the date and time of the last check, %1, after their label. Punctuate
    //: the label as the language does: a no-break space before the colon in French, the
    //: full-width colon and no space after it in Chinese.
    {"time", QT_TRANSLATE_NOOP("WebPage", "Дата и время: %1")},
    //: The record's heading over the experiment's settings: the side the light falls from, the
    //: angle and the two refractive indices.
    {"settings", QT_TRANSLATE_NOOP("WebPage", "Условия опыта")},
    //: The record's heading over the five worksheet values as the student typed them.
    {"worksheet", QT_TRANSLATE_NOOP("WebPage", "Измерения")},
    //: The record's button that opens the browser's print dialog, which also saves the record as a
    //: PDF.
    {"print", QT_TRANSLATE_NOOP("WebPage", "Печать")},
    //: The record's button that closes it and goes back to the lab's window.
    {"back", QT_TRANSLATE_NOOP("WebPage", "Вернуться к работе")},
    //: Below the window when the learning platform (Moodle) opened a finished attempt again for
    //: review, or without a grade: the answers the student checks now count for nothing. "Попытка"
    //: is the platform's attempt, as Moodle calls it; "начните новую попытку" names what the
    //: student chooses in the platform.
    {"notRecorded",
     QT_TRANSLATE_NOOP("WebPage",
                       "Платформа открыла эту попытку только для просмотра: ответы, проверенные "
                       "сейчас, не засчитываются. Чтобы их засчитали, начните новую попытку.")},
    //: Below the window when the learning platform no longer takes the lab's results, as after
    //: "Закрыть" and a reload of the page: the student must close the platform's activity and
    //: open it again.
    {"sessionEnded",
     QT_TRANSLATE_NOOP("WebPage",
                       "Платформа завершила этот сеанс и больше не записывает ответы. Чтобы их "
                       "записали, закройте задание и откройте его снова.")},
};
