<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Использование: refraction [ПАРАМЕТР…]
Виртуальная лабораторная работа «Измерение показателя преломления».

  -h, --help           показать эту справку и выйти
      --version        показать версию программы и выйти
      --language КОД   язык окна, один из: %1;
                       без этого параметра — язык системы, если он среди них,
                       иначе русский

Понимает и общие параметры программ на Qt, например -platform ИМЯ
и -style ИМЯ.
</source>
        <extracomment>The answer to --help. Keep the option names and the layout of the columns; %1 is the list of language codes. ПАРАМЕТР is &quot;option&quot;, КОД &quot;code&quot;, ИМЯ &quot;name&quot;.</extracomment>
        <translation>Використання: refraction [ПАРАМЕТР…]
Віртуальна лабораторна робота «Вимірювання показника заломлення».

  -h, --help           показати цю довідку й вийти
      --version        показати версію програми й вийти
      --language КОД   мова вікна, одна з: %1;
                       без цього параметра — мова системи, якщо вона серед них,
                       інакше російська

Розуміє й загальні параметри програм на Qt, наприклад -platform НАЗВА
та -style НАЗВА.
</translation>
    </message>
    <message>
        <source>refraction: языка «%1» в лабораторной работе нет; есть %2
</source>
        <extracomment>On standard error for --language with a code of a language the lab does not speak; %1 is that code as typed, %2 the list of the codes it knows.</extracomment>
        <translation>refraction: мови «%1» у лабораторній роботі немає; є %2
</translation>
    </message>
    <message>
        <source>refraction: после --language нужен код языка: %1
</source>
        <extracomment>On standard error for --language at the end of the command line, without a code; %1 is the list of the codes.</extracomment>
        <translation>refraction: після --language потрібен код мови: %1
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>  Измерение показателя преломления</source>
        <extracomment>The window title: keep the two leading blanks.</extracomment>
        <translation>  Вимірювання показника заломлення</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <extracomment>Button and title of the page with the written procedure of the lab work. The buttons are narrow: about 110 pixels of text.</extracomment>
        <translation>Хід роботи</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <extracomment>Title page, over the title picture. The kind of school work: a practical the students carry out themselves, in the word the schools of the language use.</extracomment>
        <translation>Лабораторна робота</translation>
    </message>
    <message>
        <source>В проекте использован  материал образовательных ресурсов</source>
        <extracomment>Title page credit line, under the picture frame. Its right end stays 10 pixels from the window edge; it may grow leftwards. The two blanks after the third word are the layout&apos;s own; a translation writes one.</extracomment>
        <translation>У проєкті використано матеріали освітніх ресурсів</translation>
    </message>
    <message>
        <source>Экспериментальное измерение показателя преломления</source>
        <extracomment>Screen readers&apos; name of the title picture: its two lines of words as one sentence.</extracomment>
        <translation>Експериментальне вимірювання показника заломлення</translation>
    </message>
    <message>
        <source>Соломинка в стакане с водой кажется надломленной</source>
        <extracomment>Screen readers&apos; name of the photograph on the title page.</extracomment>
        <translation>Соломинка в склянці з водою здається зламаною</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <extracomment>Button that shows the experiment page.</extracomment>
        <translation>Експеримент</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <extracomment>Button that starts the desktop&apos;s calculator.</extracomment>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Заставка</source>
        <extracomment>Button that shows the title page.</extracomment>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <extracomment>Button that closes the lab.</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ход лучей</source>
        <extracomment>Screen readers&apos; name of the ray diagram: the paths of the incident, reflected and refracted rays.</extracomment>
        <translation>Хід променів</translation>
    </message>
    <message>
        <source>Ползунок угла падения</source>
        <extracomment>Screen readers&apos; name of the angle slider under the diagram. Use the word the procedure page uses for the sliders.</extracomment>
        <translation>Повзунок кута падіння</translation>
    </message>
    <message>
        <source>Угол падения, градусы</source>
        <extracomment>Screen readers&apos; name of the field that shows the angle of incidence in degrees.</extracomment>
        <translation>Кут падіння, градуси</translation>
    </message>
    <message>
        <source>Падающий луч     слева          справа</source>
        <extracomment>The side the light falls from: three parts split by runs of blanks. Each of the two radio buttons stands in a run of blanks: the first part must end before the first button (about 170 pixels in), the second (from the left) must begin right after the first button and end before the second one, the third (from the right) must begin right after the second button. Tune the number of blanks so that each word starts just right of its button; the fit test checks it.</extracomment>
        <translatorcomment>«Падаючий промінь» (198 px) does not fit before the first radio button (170 px); «Промінь падає зліва / справа» says the same.</translatorcomment>
        <translation>Промінь падає      зліва           справа</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <extracomment>Screen readers&apos; name of the verdict label while it is empty.</extracomment>
        <translation>Результат перевірки</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n1</source>
        <translation>Повзунок показника заломлення n1</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n2</source>
        <translation>Повзунок показника заломлення n2</translation>
    </message>
    <message>
        <source>угол падения</source>
        <extracomment>Worksheet row, right of the field for the angle α. Lower case, as written on a lab sheet.</extracomment>
        <translation>кут падіння</translation>
    </message>
    <message>
        <source>sin</source>
        <extracomment>The sine, as written in the formula sin α; only if school books of the language write it otherwise (sen α).</extracomment>
        <translation>sin</translation>
    </message>
    <message>
        <source>угол преломления</source>
        <extracomment>Worksheet row, right of the field for the angle β.</extracomment>
        <translation>кут заломлення</translation>
    </message>
    <message>
        <source>показатель 
преломления</source>
        <extracomment>Worksheet row, right of the field for n21 (the relative refractive index of the two media): at most two lines.</extracomment>
        <translation>показник
заломлення</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <extracomment>Screen readers&apos; name of the field that shows the expected answer after a check.</extracomment>
        <translation>Правильна відповідь</translation>
    </message>
    <message>
        <source>Проверить</source>
        <extracomment>Button that checks the student&apos;s answer; then it reads &quot;Сброс&quot; (clear), which clears the verdict. The procedure page names it: use the same word there.</extracomment>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Падающий луч слева</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the left.</extracomment>
        <translation>Промінь падає зліва</translation>
    </message>
    <message>
        <source>Падающий луч справа</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the right.</extracomment>
        <translation>Промінь падає справа</translation>
    </message>
    <message>
        <source>Показатель преломления верхней среды n1</source>
        <extracomment>Screen readers&apos; name of the field for the refractive index of the upper medium.</extracomment>
        <translation>Показник заломлення верхнього середовища n1</translation>
    </message>
    <message>
        <source>Показатель преломления нижней среды n2</source>
        <translation>Показник заломлення нижнього середовища n2</translation>
    </message>
    <message>
        <source>Угол падения α</source>
        <translation>Кут падіння α</translation>
    </message>
    <message>
        <source>Угол преломления β</source>
        <translation>Кут заломлення β</translation>
    </message>
    <message>
        <source>Синус угла падения</source>
        <translation>Синус кута падіння</translation>
    </message>
    <message>
        <source>Синус угла преломления</source>
        <translation>Синус кута заломлення</translation>
    </message>
    <message>
        <source>Относительный показатель преломления n21</source>
        <extracomment>Screen readers&apos; name of the worksheet field for the relative refractive index n21 = n2 / n1.</extracomment>
        <translation>Відносний показник заломлення n21</translation>
    </message>
    <message>
        <source>Сброс</source>
        <extracomment>The check button after a check: a press clears the verdict and the shown answer, nothing else (the worksheet and the sliders stay). Use a word for clearing, not one for starting over.</extracomment>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>верно!</source>
        <extracomment>The verdict on a right answer, in green left of the check button: at most about 125 pixels of the bold italic font, as a teacher marks it.</extracomment>
        <translatorcomment>Paired with «хибно!»: «неправильно!» is too long for the room.</translatorcomment>
        <translation>правильно!</translation>
    </message>
    <message>
        <source>неверно!</source>
        <extracomment>The verdict on a wrong answer, in red; the same room as the right one&apos;s.</extracomment>
        <translatorcomment>«неправильно!» (145 px) does not fit left of the check button (127 px): the pair правильно / хибно of school tests.</translatorcomment>
        <translation>хибно!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Измерение показателя преломления</source>
        <extracomment>The page&apos;s title, in the browser&apos;s tab and window title and for bookmarks: the lab&apos;s name, as on its title page; also the name of the page installed as an app.</extracomment>
        <translation>Вимірювання показника заломлення</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <extracomment>Over the window&apos;s place while the program is being downloaded, above a progress bar.</extracomment>
        <translation>Завантаження лабораторної роботи…</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <extracomment>Replaces the text above once the program is downloaded and starts, which takes a few seconds.</extracomment>
        <translation>Запуск лабораторної роботи…</translation>
    </message>
    <message>
        <source>Этот браузер не может показать лабораторную работу: нужны WebAssembly и WebGL.</source>
        <extracomment>Instead of the lab in a browser that cannot run it. Keep the names WebAssembly and WebGL.</extracomment>
        <translation>Цей браузер не може показати лабораторну роботу: потрібні WebAssembly і WebGL.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки.</source>
        <extracomment>Instead of the window after the program stopped on an error, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>Лабораторна робота зупинилася через помилку.</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу.</source>
        <extracomment>Instead of the window when the program could not be downloaded, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>Не вдалося завантажити лабораторну роботу.</translation>
    </message>
    <message>
        <source>Работа завершена.</source>
        <extracomment>Instead of the window after the student closed it with &quot;Закрыть&quot; (a page cannot close its browser tab), above the link &quot;Начать заново&quot;.</extracomment>
        <translation>Роботу завершено.</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <extracomment>A link under the texts above that loads the page again, starting the lab anew.</extracomment>
        <translation>Почати знову</translation>
    </message>
    <message>
        <source>Результат</source>
        <extracomment>The button below the window, shown after the first check, that opens the record of the student&apos;s work to print or save; also the record&apos;s subheading.</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Условия опыта</source>
        <extracomment>The record&apos;s heading over the experiment&apos;s settings: the side the light falls from, the angle and the two refractive indices.</extracomment>
        <translation>Умови досліду</translation>
    </message>
    <message>
        <source>Измерения</source>
        <extracomment>The record&apos;s heading over the five worksheet values as the student typed them.</extracomment>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Печать</source>
        <extracomment>The record&apos;s button that opens the browser&apos;s print dialog, which also saves the record as a PDF.</extracomment>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Вернуться к работе</source>
        <extracomment>The record&apos;s button that closes it and goes back to the lab&apos;s window.</extracomment>
        <translation>Повернутися до роботи</translation>
    </message>
    <message>
        <source>Платформа открыла эту попытку только для просмотра: ответы, проверенные сейчас, не засчитываются. Чтобы их засчитали, начните новую попытку.</source>
        <extracomment>Below the window when the learning platform (Moodle) opened a finished attempt again for review, or without a grade: the answers the student checks now count for nothing. &quot;Попытка&quot; is the platform&apos;s attempt, as Moodle calls it; &quot;начните новую попытку&quot; names what the student chooses in the platform.</extracomment>
        <translation>Платформа відкрила цю спробу лише для перегляду: відповіді, перевірені зараз, не зараховуються. Щоб їх зарахували, почніть нову спробу.</translation>
    </message>
    <message>
        <source>Платформа завершила этот сеанс и больше не записывает ответы. Чтобы их записали, закройте задание и откройте его снова.</source>
        <extracomment>Below the window when the learning platform no longer takes the lab&apos;s results, as after &quot;Закрыть&quot; and a reload of the page: the student must close the platform&apos;s activity and open it again.</extracomment>
        <translation>Платформа завершила цей сеанс і більше не записує відповіді. Щоб їх записали, закрийте завдання й відкрийте його знову.</translation>
    </message>
    <message>
        <source>Для лабораторной работы в браузере должен быть включён JavaScript.</source>
        <extracomment>Instead of the lab in a browser that runs no JavaScript. The page then cannot tell which language to speak and shows this text in every language, each in a line of its own.</extracomment>
        <translation>Для лабораторної роботи в браузері має бути ввімкнено JavaScript.</translation>
    </message>
    <message>
        <source>Преломление</source>
        <extracomment>The name under the icon of the page installed as an app, where the title above is too long: one word of at most 12 letters.</extracomment>
        <translation>Заломлення</translation>
    </message>
    <message>
        <source>Дата и время: %1</source>
        <extracomment>In the record, the date and time of the last check, %1, after their label. Punctuate the label as the language does: a no-break space before the colon in French, the full-width colon and no space after it in Chinese.</extracomment>
        <translation>Дата і час: %1</translation>
    </message>
</context>
</TS>
