// SPDX-License-Identifier: GPL-3.0-or-later
// The web pages' own texts in the language of the sources: those the lab's page shows around its
// window (context "WebPage"), and the teacher's page's (context "TeacherPage"). lupdate reads them
// from here into every language's .ts file, where they are translated with the window's texts,
// and the web build writes each language's into its page (page_texts.py), which shows them
// before the program has loaded; the lab's page carries none of the teacher's. No program
// includes this file, and the window's translations leave these texts out (i18n/CMakeLists.txt).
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

// The teacher's page (teacher.html): a task for a class, the students' link and SCORM package,
// and the key to their unknown media.
inline constexpr PageText kTeacherPageTexts[] = {
    //: The teacher's page's title, in the browser's tab and as its heading: the page where a
    //: teacher makes a task of the lab for a class. After the dash, the lab's title as on its own
    //: page.
    {"title",
     QT_TRANSLATE_NOOP("TeacherPage", "Задание для учеников — Измерение показателя преломления")},
    //: Under the heading. "Неизвестная среда" is the medium whose refractive index the lab hides
    //: from the student; SCORM is the standard of learning platforms (Moodle), kept as it is.
    {"intro", QT_TRANSLATE_NOOP("TeacherPage",
                                "В задании каждый ученик получает свою неизвестную среду и "
                                "находит её показатель преломления по своим измерениям. Создайте "
                                "задание, дайте ученикам ссылку на него или пакет SCORM для "
                                "учебной платформы и проверьте их результаты по ключу.")},
    //: While the lab's program, which answers the page's questions, is being downloaded, above a
    //: progress bar.
    {"loading", QT_TRANSLATE_NOOP("TeacherPage", "Загрузка программы лабораторной работы…")},
    //: Replaces the text above once the program is downloaded and starts.
    {"starting", QT_TRANSLATE_NOOP("TeacherPage", "Запуск программы лабораторной работы…")},
    //: When the program could not be downloaded; the page does nothing without it.
    {"failedToLoad",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Не удалось загрузить программу лабораторной работы. Обновите страницу, "
                       "чтобы попробовать снова.")},
    //: In a browser that cannot run the program. Keep the name WebAssembly.
    {"unsupported",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Этот браузер не может запустить программу лабораторной работы: нужен "
                       "WebAssembly.")},
    //: The heading of the form that makes a new task.
    {"newTask", QT_TRANSLATE_NOOP("TeacherPage", "Новое задание")},
    //: Over the choice of the medium whose index the students must find: the upper or the lower
    //: one, as the lab's window shows them.
    {"unknown", QT_TRANSLATE_NOOP("TeacherPage", "Неизвестная среда")},
    //: One of the two choices under "Неизвестная среда": the upper medium.
    {"upper", QT_TRANSLATE_NOOP("TeacherPage", "верхняя")},
    //: The other choice: the lower medium.
    {"lower", QT_TRANSLATE_NOOP("TeacherPage", "нижняя")},
    //: Over the two fields of the range the unknown medium's index is drawn from, labelled "от"
    //: and "до".
    {"range", QT_TRANSLATE_NOOP("TeacherPage", "Её показатель преломления")},
    //: The label of the range's lower end, as in "от 1,30 до 2,40".
    {"from", QT_TRANSLATE_NOOP("TeacherPage", "от")},
    //: The label of the range's upper end.
    {"to", QT_TRANSLATE_NOOP("TeacherPage", "до")},
    //: The label of the choice of how many measurements at different angles each student makes.
    {"measurements", QT_TRANSLATE_NOOP("TeacherPage", "Число измерений")},
    //: The label of the choice of the least difference between the angles of incidence of two
    //: measurements, in degrees: 5°, 10°, 15° or 20°.
    {"separation", QT_TRANSLATE_NOOP("TeacherPage", "Наименьшая разница углов падения")},
    //: The button that makes a new task of the settings above.
    {"create", QT_TRANSLATE_NOOP("TeacherPage", "Создать задание")},
    //: After a new task is made with the lower medium unknown; %1 is its code, %2 and %3 the
    //: range of the index, %4 the number of measurements, %5 the least difference of their
    //: angles in degrees.
    {"createdLower",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Создано задание %1. Неизвестна нижняя среда, её показатель преломления — "
                       "от %2 до %3. Измерений: %4, углы падения — не ближе %5° друг к другу.")},
    //: The same with the upper medium unknown.
    {"createdUpper",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Создано задание %1. Неизвестна верхняя среда, её показатель преломления "
                       "— от %2 до %3. Измерений: %4, углы падения — не ближе %5° друг к другу.")},
    //: The heading of the part that gives the students the task: a link and a SCORM package.
    {"forStudents", QT_TRANSLATE_NOOP("TeacherPage", "Ссылка и пакет для учеников")},
    //: The label of the field with the task's code.
    {"code", QT_TRANSLATE_NOOP("TeacherPage", "Код задания")},
    //: Under the field with the task's code.
    {"codeHint",
     QT_TRANSLATE_NOOP("TeacherPage", "Здесь появляется код нового задания; можно вписать и код "
                                      "задания, созданного раньше.")},
    //: The label of the choice of the language the lab speaks to the students of the task.
    {"studentLanguage", QT_TRANSLATE_NOOP("TeacherPage", "Язык лабораторной работы")},
    //: The first choice of that language: the lab speaks each student's browser's language.
    {"browserLanguage", QT_TRANSLATE_NOOP("TeacherPage", "язык браузера ученика")},
    //: The name of this language in itself, as the choice of the lab's language lists it:
    //: "English", "Deutsch", "中文（简体）".
    {"languageName", QT_TRANSLATE_NOOP("TeacherPage", "Русский")},
    //: The button that shows the students' link to the task.
    {"showLink", QT_TRANSLATE_NOOP("TeacherPage", "Получить ссылку")},
    //: The label of the field with the link to the lab's page in the task, for the students.
    {"link", QT_TRANSLATE_NOOP("TeacherPage", "Ссылка для учеников")},
    //: The button beside the link that copies it.
    {"copy", QT_TRANSLATE_NOOP("TeacherPage", "Копировать")},
    //: Said once the link is copied.
    {"copied", QT_TRANSLATE_NOOP("TeacherPage", "Ссылка скопирована.")},
    //: The button that makes the SCORM 1.2 package of the task for a learning platform.
    {"makePackage", QT_TRANSLATE_NOOP("TeacherPage", "Собрать пакет SCORM 1.2")},
    //: While the package is being made, which takes a few seconds.
    {"making", QT_TRANSLATE_NOOP("TeacherPage", "Сборка пакета…")},
    //: Said once the package is made, before the link that downloads it; %1 is the task's code.
    {"packageReady", QT_TRANSLATE_NOOP("TeacherPage", "Пакет задания %1 собран.")},
    //: The link that downloads the package; %1 is its size in megabytes, with one decimal.
    {"download", QT_TRANSLATE_NOOP("TeacherPage", "Скачать пакет (%1 МБ)")},
    //: When the package could not be made: its files could not be downloaded.
    {"packageFailed",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Не удалось собрать пакет. Проверьте соединение с сервером и попробуйте "
                       "снова.")},
    //: The title of the package's activity as the learning platform lists it; %1 is the lab's
    //: title in the language chosen for the lab, %2 the task's code.
    {"packageTitle", QT_TRANSLATE_NOOP("TeacherPage", "%1, задание %2")},
    //: The heading of the part that gives each student's unknown index, to check their work by.
    {"key", QT_TRANSLATE_NOOP("TeacherPage", "Ключ")},
    //: Under the heading "Ключ". n21 is the relative refractive index the student finds.
    {"keyIntro",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Для каждого ученика — показатель преломления его неизвестной среды и "
                       "n21, который лабораторная работа ожидает, пока показатель известной "
                       "среды стоит в начале её шкалы: по ним запись ученика можно проверить "
                       "вручную.")},
    //: Over the choice of how the students are named below.
    {"identities", QT_TRANSLATE_NOOP("TeacherPage", "Ученики указаны")},
    //: The first choice: by the names they type into the lab.
    {"byName",
     QT_TRANSLATE_NOOP("TeacherPage", "именами, как они вписывают их в лабораторной работе")},
    //: The second choice: by their identities on the learning platform (a user name or number),
    //: which the lab takes from a platform that started it.
    {"byId", QT_TRANSLATE_NOOP("TeacherPage", "идентификаторами на учебной платформе")},
    //: The label of the field listing the students.
    {"students", QT_TRANSLATE_NOOP("TeacherPage", "Ученики, по одному в строке")},
    //: The button that shows the key for the students listed.
    {"showKey", QT_TRANSLATE_NOOP("TeacherPage", "Показать ключ")},
    //: The heading of the key's column of the students, as the lab reads their names.
    {"student", QT_TRANSLATE_NOOP("TeacherPage", "Ученик")},
    //: Over the key when the lower medium is unknown; %1 is the task's code, %2 the upper
    //: medium's index at the start of its scale (1,00). n1, n2 and n21 stay as they are.
    {"keyLower",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Задание %1. Неизвестна нижняя среда (n2); n21 — при показателе верхней "
                       "среды n1 = %2.")},
    //: The same when the upper medium is unknown; %2 is the lower medium's index.
    {"keyUpper",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Задание %1. Неизвестна верхняя среда (n1); n21 — при показателе нижней "
                       "среды n2 = %2.")},
    //: When the key is asked for without a student listed.
    {"noStudents", QT_TRANSLATE_NOOP("TeacherPage", "Впишите хотя бы одного ученика.")},
    //: In the key's row of a student whose line leaves no name, or is too long.
    {"noStudent", QT_TRANSLATE_NOOP("TeacherPage", "нет имени, или оно слишком длинное")},
    //: Refusing a range that is not two numbers; %1 and %2 are the default range's ends, as the
    //: language writes them (1,30 and 2,40).
    {"wrongRange",
     QT_TRANSLATE_NOOP("TeacherPage", "Диапазон задаётся двумя показателями преломления, не "
                                      "больше чем с двумя знаками после запятой, например %1 и "
                                      "%2.")},
    //: Refusing a range beyond the lab's index scale, which runs from 1,00 to 2,50: write them
    //: with the language's decimal sign.
    {"rangeOutsideSlider",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Диапазон должен лежать на шкале показателя преломления, от 1,00 до 2,50.")},
    //: Refusing a range whose lower end is not below its upper end.
    {"emptyRange",
     QT_TRANSLATE_NOOP("TeacherPage", "Начало диапазона должно быть меньше его конца.")},
    //: Refusing a number of measurements whose angles, at the least difference chosen, do not
    //: fit between 5° and 85°.
    {"impossibleCount",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Столько измерений не уместится: их углы падения с такой наименьшей "
                       "разницей должны лежать между 5° и 85°.")},
    //: Refusing a task code with a character no code has.
    {"wrongCharacter",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Это не код задания: в нём есть знак, которого в кодах нет.")},
    //: Refusing a task code of another length.
    {"wrongLength",
     QT_TRANSLATE_NOOP("TeacherPage", "Это не код задания: в нём должно быть 9 букв и цифр.")},
    //: Refusing a task code whose check character does not fit: a typing slip.
    {"failedCheck",
     QT_TRANSLATE_NOOP("TeacherPage", "Этот код задания не сходится: видимо, в нём опечатка.")},
    //: Refusing a task code of the right form that stands for no task of this version.
    {"notATask",
     QT_TRANSLATE_NOOP("TeacherPage", "Это не код задания этой версии лабораторной работы.")},
    //: When the program gave the page no answer it could read; %1 says what it gave, for a
    //: report of the fault.
    {"noAnswer",
     QT_TRANSLATE_NOOP("TeacherPage",
                       "Программа лабораторной работы не ответила на вопрос страницы (%1).")},
};
