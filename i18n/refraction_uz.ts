<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>refraction: языка «%1» в лабораторной работе нет; есть %2
</source>
        <extracomment>On standard error for --language with a code of a language the lab does not speak; %1 is that code as typed, %2 the list of the codes it knows.</extracomment>
        <translation>refraction: laboratoriya ishida «%1» tili yoʻq; mavjud tillar: %2
</translation>
    </message>
    <message>
        <source>refraction: после --language нужен код языка: %1
</source>
        <extracomment>On standard error for --language at the end of the command line, without a code; %1 is the list of the codes.</extracomment>
        <translation>refraction: --language parametridan keyin til kodi kerak: %1
</translation>
    </message>
    <message>
        <source>Использование: refraction [ПАРАМЕТР…]
Виртуальная лабораторная работа «Измерение показателя преломления».

  -h, --help           показать эту справку и выйти
      --version        показать версию программы и выйти
      --language КОД   язык окна, один из: %1;
                       без этого параметра — язык системы, если он среди них,
                       иначе русский

Работа по заданию учителя:
      --task КОД       начать работу по заданию с этим кодом
      --student ИМЯ    имя ученика, по которому выбирается неизвестная среда
      --student-id ID  то же по идентификатору ученика на учебной платформе

Для учителя:
      --new-task       напечатать код нового задания и выйти; его настройки:
        --unknown upper|lower  неизвестная среда, верхняя или нижняя;
                               по умолчанию нижняя
        --range ОТ-ДО          диапазон её показателя преломления,
                               по умолчанию %2
        --measurements N       число измерений, от 1 до 9, по умолчанию 3
        --separation D         наименьшая разница углов падения в градусах:
                               5, 10, 15 или 20, по умолчанию 10
      --task КОД --key ИМЯ
                       напечатать показатель преломления неизвестной среды
                       ученика и ожидаемое n21, и выйти
      --key-id ID      то же по идентификатору ученика на учебной платформе
      --json           печатать ответы и отказы одной строкой JSON

Понимает и общие параметры программ на Qt, например -platform ИМЯ
и -style ИМЯ.
</source>
        <extracomment>The answer to --help. Keep the option names, the words upper and lower after --unknown, and the layout of the columns, within 80 characters a line; %1 is the list of language codes, %2 the default range of indices as the language writes it (1,30-2,40). ПАРАМЕТР is &quot;option&quot;, КОД &quot;code&quot;, ИМЯ &quot;name&quot;, ОТ-ДО &quot;from-to&quot;; ID stays as it is.</extracomment>
        <translation>Foydalanish: refraction [PARAMETR…]
«Sindirish koʻrsatkichini oʻlchash» virtual laboratoriya ishi.

  -h, --help           ushbu maʼlumotnomani koʻrsatish va chiqish
      --version        dastur versiyasini koʻrsatish va chiqish
      --language KOD   oyna tili, quyidagilardan biri: %1;
                       bu parametr boʻlmasa — tizim tili (agar u shular
                       orasida boʻlsa), aks holda rus tili

Oʻqituvchi topshirigʻi boʻyicha ish:
      --task KOD       shu kodli topshiriq boʻyicha ishni boshlash
      --student ISM    oʻquvchining ismi: nomaʼlum muhit shunga qarab tanlanadi
      --student-id ID  xuddi shu, taʼlim platformasidagi identifikator boʻyicha

Oʻqituvchi uchun:
      --new-task       yangi topshiriq kodini chop etish va chiqish; uning
                       sozlamalari:
        --unknown upper|lower  nomaʼlum muhit, yuqori yoki quyi;
                               sukut boʻyicha quyi
        --range DAN-GACHA      uning sindirish koʻrsatkichi oraligʻi,
                               sukut boʻyicha %2
        --measurements N       oʻlchashlar soni, 1 dan 9 gacha, sukut boʻyicha 3
        --separation D         tushish burchaklarining eng kichik farqi,
                               gradusda: 5, 10, 15 yoki 20, sukut boʻyicha 10
      --task KOD --key ISM
                       oʻquvchining nomaʼlum sindirish koʻrsatkichini va
                       kutilgan n21 ni chop etish va chiqish
      --key-id ID      xuddi shu, taʼlim platformasidagi identifikator boʻyicha
      --json           javob va rad etishlarni bitta JSON qatorida chiqarish

Qt dasturlarining umumiy parametrlarini ham tushunadi, masalan -platform NOM
va -style NOM.
</translation>
    </message>
    <message>
        <source>refraction: параметра «%1» нет
</source>
        <extracomment>On standard error, followed by the usage, for an argument the lab does not know; %1 is the argument as given.</extracomment>
        <translation>refraction: «%1» parametri yoʻq
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно значение
</source>
        <extracomment>On standard error for an option at the end of the command line without its value; %1 is the option.</extracomment>
        <translation>refraction: %1 dan keyin qiymat kerak
</translation>
    </message>
    <message>
        <source>refraction: %1 действует только вместе с %2
</source>
        <extracomment>On standard error for an option given without the one it belongs to; %1 is the option, %2 the one it needs (--key without --task, --range without --new-task).</extracomment>
        <translation>refraction: %1 faqat %2 bilan birga ishlaydi
</translation>
    </message>
    <message>
        <source>refraction: после --unknown нужно upper (верхняя среда) или lower (нижняя), а не «%1»
</source>
        <extracomment>On standard error for --unknown with another value; %1 is the value. Keep upper and lower as they are: they are what the option takes.</extracomment>
        <translation>refraction: --unknown dan keyin upper (yuqori muhit) yoki lower (quyi) kerak, «%1» emas
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не диапазон показателей преломления вида %2
</source>
        <extracomment>On standard error for --range with a value that is no range; %1 is the value, %2 an example as the language writes it (1,30-2,40).</extracomment>
        <translation>refraction: «%1» — %2 kabi sindirish koʻrsatkichlari oraligʻi emas
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не целое число для %2
</source>
        <extracomment>On standard error for --measurements or --separation with a value that is no whole number; %1 is the value, %2 the option.</extracomment>
        <translation>refraction: «%1» — %2 uchun butun son emas
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно имя или идентификатор ученика, не длиннее %2 знаков
</source>
        <extracomment>On standard error for --student, --student-id, --key or --key-id with a value that leaves no name, or is too long; %1 is the option, %2 the most characters allowed.</extracomment>
        <translation>refraction: %1 dan keyin oʻquvchining ismi yoki identifikatori kerak, koʻpi bilan %2 belgi
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: знака «%2» в кодах нет, они пишутся знаками %3
</source>
        <extracomment>On standard error for a task code with a character no code has; %1 is the code as given, %2 that character, %3 the characters codes are written with.</extracomment>
        <translation>refraction: «%1» — topshiriq kodi emas: kodlarda «%2» belgisi yoʻq, ular %3 belgilari bilan yoziladi
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: в нём должно быть 9 букв и цифр
</source>
        <extracomment>On standard error for a task code of another length; %1 is the code as given.</extracomment>
        <translation>refraction: «%1» — topshiriq kodi emas: unda 9 ta harf va raqam boʻlishi kerak
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: он не сходится, видимо, в нём опечатка
</source>
        <extracomment>On standard error for a task code whose check character does not fit, a typing slip; %1 is the code as given.</extracomment>
        <translation>refraction: «%1» — topshiriq kodi emas: u tekshiruvdan oʻtmaydi, ehtimol, xato terilgan
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания этой версии лабораторной работы
</source>
        <extracomment>On standard error for a task code of a right form that stands for no task this version knows (a slip the check could not catch, or a code of a later version); %1 is the code as given.</extracomment>
        <translation>refraction: «%1» — laboratoriya ishining ushbu versiyasi uchun topshiriq kodi emas
</translation>
    </message>
    <message>
        <source>refraction: диапазон показателей преломления должен лежать на шкале, от %1 до %2
</source>
        <extracomment>On standard error for a range of indices beyond the slider&apos;s; %1 and %2 are the slider&apos;s ends (1,00 and 2,50).</extracomment>
        <translation>refraction: sindirish koʻrsatkichlari oraligʻi shkalada, %1 – %2 oraligʻida boʻlishi kerak
</translation>
    </message>
    <message>
        <source>refraction: в диапазоне показателей преломления начало должно быть меньше конца
</source>
        <extracomment>On standard error for a range of indices whose low end is not below its high end.</extracomment>
        <translation>refraction: sindirish koʻrsatkichlari oraligʻida boshi oxiridan kichik boʻlishi kerak
</translation>
    </message>
    <message>
        <source>refraction: измерений может быть от 1 до %1, и их углы падения с наименьшей разницей
между ними должны уместиться между 5° и 85°
</source>
        <extracomment>On standard error for a number of measurements that cannot be made; %1 is the most (9). The more measurements, the less room their angles of incidence have between 5° and 85°.</extracomment>
        <translation>refraction: oʻlchashlar 1 tadan %1 tagacha boʻlishi mumkin, ularning tushish burchaklari
esa eng kichik farq bilan 5° va 85° orasiga sigʻishi kerak
</translation>
    </message>
    <message>
        <source>refraction: наименьшая разница углов может быть 5°, 10°, 15° или 20°, а не %1°
</source>
        <extracomment>On standard error for --separation with a value not offered; %1 is the value.</extracomment>
        <translation>refraction: burchaklarning eng kichik farqi 5°, 10°, 15° yoki 20° boʻlishi mumkin, %1° emas
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна нижняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The answer to --new-task when the lower medium is unknown; %1 is the code, %2 and %3 the range of its index, %4 the number of measurements, %5 the least difference of their angles in degrees.</extracomment>
        <translation>Topshiriq kodi: %1
Quyi muhit nomaʼlum, uning sindirish koʻrsatkichi — %2 dan %3 gacha.
Oʻlchashlar: %4, tushish burchaklari bir-biridan kamida %5° farq qiladi.
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна верхняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>Topshiriq kodi: %1
Yuqori muhit nomaʼlum, uning sindirish koʻrsatkichi — %2 dan %3 gacha.
Oʻlchashlar: %4, tushish burchaklari bir-biridan kamida %5° farq qiladi.
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна нижняя среда, её показатель преломления n2 = %3.
При показателе верхней среды n1 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The answer to --key when the lower medium is unknown; %1 is the task&apos;s code, %2 the student&apos;s name as the lab reads it, %3 the unknown index, %4 the known medium&apos;s index at its slider&apos;s start (1,00), %5 the n21 the lab then expects.</extracomment>
        <translatorcomment>Shkala: the slider&apos;s printed scale.</translatorcomment>
        <translation>Topshiriq %1, oʻquvchi «%2».
Quyi muhit nomaʼlum, uning sindirish koʻrsatkichi n2 = %3.
Yuqori muhitning sindirish koʻrsatkichi n1 = %4 (shkalasining boshi) boʻlganda n21 = %5.
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна верхняя среда, её показатель преломления n1 = %3.
При показателе нижней среды n2 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>Topshiriq %1, oʻquvchi «%2».
Yuqori muhit nomaʼlum, uning sindirish koʻrsatkichi n1 = %3.
Quyi muhitning sindirish koʻrsatkichi n2 = %4 (shkalasining boshi) boʻlganda n21 = %5.
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>  Измерение показателя преломления</source>
        <extracomment>The window title: keep the two leading blanks.</extracomment>
        <translation>  Sindirish koʻrsatkichini oʻlchash</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <extracomment>Button and title of the page with the written procedure of the lab work. The buttons are narrow: about 110 pixels of text.</extracomment>
        <translatorcomment>Bajarish tartibi, the heading of the procedure page too: Uzbek lab manuals head it Ishni bajarish tartibi, which is too long for the button (138 of about 110 pixels), and Ish tartibi reads as a work schedule or rules (ichki ish tartibi).</translatorcomment>
        <translation>Bajarish tartibi</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <extracomment>Title page, over the title picture. The kind of school work: a practical the students carry out themselves, in the word the schools of the language use.</extracomment>
        <translation>Laboratoriya ishi</translation>
    </message>
    <message>
        <source>В проекте использован  материал образовательных ресурсов</source>
        <extracomment>Title page credit line, under the picture frame. Its right end stays 10 pixels from the window edge; it may grow leftwards. The two blanks after the third word are the layout&apos;s own; a translation writes one.</extracomment>
        <translation>Loyihada taʼlim resurslari materiallaridan foydalanilgan</translation>
    </message>
    <message>
        <source>Экспериментальное измерение показателя преломления</source>
        <extracomment>Screen readers&apos; name of the title picture: its two lines of words as one sentence.</extracomment>
        <translation>Sindirish koʻrsatkichini tajribada oʻlchash</translation>
    </message>
    <message>
        <source>Соломинка в стакане с водой кажется надломленной</source>
        <extracomment>Screen readers&apos; name of the photograph on the title page.</extracomment>
        <translatorcomment>naycha: a drinking straw.</translatorcomment>
        <translation>Suvli stakandagi naycha singandek koʻrinadi</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <extracomment>Button that shows the experiment page.</extracomment>
        <translation>Tajriba</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <extracomment>Button that starts the desktop&apos;s calculator.</extracomment>
        <translation>Kalkulyator</translation>
    </message>
    <message>
        <source>Заставка</source>
        <extracomment>Button that shows the title page.</extracomment>
        <translatorcomment>The button shows the title page (Russian: Заставка).</translatorcomment>
        <translation>Bosh sahifa</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <extracomment>Button that closes the lab.</extracomment>
        <translation>Yopish</translation>
    </message>
    <message>
        <source>Ход лучей</source>
        <extracomment>Screen readers&apos; name of the ray diagram: the paths of the incident, reflected and refracted rays.</extracomment>
        <translation>Nurlarning yoʻli</translation>
    </message>
    <message>
        <source>Ползунок угла падения</source>
        <extracomment>Screen readers&apos; name of the angle slider under the diagram. Use the word the procedure page uses for the sliders.</extracomment>
        <translation>Tushish burchagi surgichi</translation>
    </message>
    <message>
        <source>Угол падения, градусы</source>
        <extracomment>Screen readers&apos; name of the field that shows the angle of incidence in degrees.</extracomment>
        <translation>Tushish burchagi, gradus</translation>
    </message>
    <message>
        <source>Падающий луч     слева          справа</source>
        <extracomment>The side the light falls from: three parts split by runs of blanks. Each of the two radio buttons stands in a run of blanks: the first part must end before the first button (about 170 pixels in), the second (from the left) must begin right after the first button and end before the second one, the third (from the right) must begin right after the second button. Tune the number of blanks so that each word starts just right of its button; the fit test checks it.</extracomment>
        <translatorcomment>tushuvchi nur: the incident ray.</translatorcomment>
        <translation>Tushuvchi nur       chapdan      oʻngdan</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <extracomment>Screen readers&apos; name of the verdict label while it is empty.</extracomment>
        <translation>Tekshirish natijasi</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n1</source>
        <translation>Sindirish koʻrsatkichi surgichi n1</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n2</source>
        <translation>Sindirish koʻrsatkichi surgichi n2</translation>
    </message>
    <message>
        <source>угол падения</source>
        <extracomment>Worksheet row, right of the field for the angle α. Lower case, as written on a lab sheet.</extracomment>
        <translation>tushish burchagi</translation>
    </message>
    <message>
        <source>sin</source>
        <extracomment>The sine, as written in the formula sin α; only if school books of the language write it otherwise (sen α).</extracomment>
        <translation>sin</translation>
    </message>
    <message>
        <source>угол преломления</source>
        <extracomment>Worksheet row, right of the field for the angle β.</extracomment>
        <translation>sinish burchagi</translation>
    </message>
    <message>
        <source>показатель 
преломления</source>
        <extracomment>Worksheet row, right of the field for n21 (the relative refractive index of the two media): at most two lines.</extracomment>
        <translation>sindirish
koʻrsatkichi</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <extracomment>Screen readers&apos; name of the field that shows the expected answer after a check.</extracomment>
        <translation>Toʻgʻri javob</translation>
    </message>
    <message>
        <source>Проверить</source>
        <extracomment>Button that checks the student&apos;s answer; then it reads &quot;Сброс&quot; (clear), which clears the verdict. The procedure page names it: use the same word there.</extracomment>
        <translation>Tekshirish</translation>
    </message>
    <message>
        <source>Падающий луч слева</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the left.</extracomment>
        <translation>Nur chapdan tushadi</translation>
    </message>
    <message>
        <source>Падающий луч справа</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the right.</extracomment>
        <translation>Nur oʻngdan tushadi</translation>
    </message>
    <message>
        <source>Показатель преломления верхней среды n1</source>
        <extracomment>Screen readers&apos; name of the field for the refractive index of the upper medium.</extracomment>
        <translation>Yuqori muhitning sindirish koʻrsatkichi n1</translation>
    </message>
    <message>
        <source>Показатель преломления нижней среды n2</source>
        <translation>Quyi muhitning sindirish koʻrsatkichi n2</translation>
    </message>
    <message>
        <source>Угол падения α</source>
        <translation>Tushish burchagi α</translation>
    </message>
    <message>
        <source>Угол преломления β</source>
        <translation>Sinish burchagi β</translation>
    </message>
    <message>
        <source>Синус угла падения</source>
        <translation>Tushish burchagining sinusi</translation>
    </message>
    <message>
        <source>Синус угла преломления</source>
        <translation>Sinish burchagining sinusi</translation>
    </message>
    <message>
        <source>Относительный показатель преломления n21</source>
        <extracomment>Screen readers&apos; name of the worksheet field for the relative refractive index n21 = n2 / n1.</extracomment>
        <translation>Nisbiy sindirish koʻrsatkichi n21</translation>
    </message>
    <message>
        <source>Сброс</source>
        <extracomment>The check button after a check: a press clears the verdict and the shown answer, nothing else (the worksheet and the sliders stay). Use a word for clearing, not one for starting over.</extracomment>
        <translatorcomment>Tozalash (clear): the press clears only the verdict and the answer shown; the worksheet and the sliders stay, so not Qaytarish.</translatorcomment>
        <translation>Tozalash</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>верно!</source>
        <extracomment>The verdict on a right answer, in green left of the check button: at most about 125 pixels of the bold italic font, as a teacher marks it.</extracomment>
        <translation>toʻgʻri!</translation>
    </message>
    <message>
        <source>неверно!</source>
        <extracomment>The verdict on a wrong answer, in red; the same room as the right one&apos;s.</extracomment>
        <translation>notoʻgʻri!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Измерение показателя преломления</source>
        <extracomment>The page&apos;s title, in the browser&apos;s tab and window title and for bookmarks: the lab&apos;s name, as on its title page; also the name of the page installed as an app.</extracomment>
        <translation>Sindirish koʻrsatkichini oʻlchash</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <extracomment>Over the window&apos;s place while the program is being downloaded, above a progress bar.</extracomment>
        <translation>Laboratoriya ishi yuklanmoqda…</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <extracomment>Replaces the text above once the program is downloaded and starts, which takes a few seconds.</extracomment>
        <translation>Laboratoriya ishi ishga tushirilmoqda…</translation>
    </message>
    <message>
        <source>Этот браузер не может показать лабораторную работу: нужны WebAssembly и WebGL.</source>
        <extracomment>Instead of the lab in a browser that cannot run it. Keep the names WebAssembly and WebGL.</extracomment>
        <translation>Bu brauzer laboratoriya ishini koʻrsata olmaydi: WebAssembly va WebGL kerak.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки.</source>
        <extracomment>Instead of the window after the program stopped on an error, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>Laboratoriya ishi xatolik tufayli toʻxtadi.</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу.</source>
        <extracomment>Instead of the window when the program could not be downloaded, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>Laboratoriya ishini yuklab boʻlmadi.</translation>
    </message>
    <message>
        <source>Работа завершена.</source>
        <extracomment>Instead of the window after the student closed it with &quot;Закрыть&quot; (a page cannot close its browser tab), above the link &quot;Начать заново&quot;.</extracomment>
        <translation>Ish yakunlandi.</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <extracomment>A link under the texts above that loads the page again, starting the lab anew.</extracomment>
        <translation>Qaytadan boshlash</translation>
    </message>
    <message>
        <source>Результат</source>
        <extracomment>The button below the window, shown after the first check, that opens the record of the student&apos;s work to print or save; also the record&apos;s subheading.</extracomment>
        <translation>Natija</translation>
    </message>
    <message>
        <source>Условия опыта</source>
        <extracomment>The record&apos;s heading over the experiment&apos;s settings: the side the light falls from, the angle and the two refractive indices.</extracomment>
        <translation>Tajriba shartlari</translation>
    </message>
    <message>
        <source>Измерения</source>
        <extracomment>The record&apos;s heading over the five worksheet values as the student typed them.</extracomment>
        <translation>Oʻlchashlar</translation>
    </message>
    <message>
        <source>Печать</source>
        <extracomment>The record&apos;s button that opens the browser&apos;s print dialog, which also saves the record as a PDF.</extracomment>
        <translation>Chop etish</translation>
    </message>
    <message>
        <source>Вернуться к работе</source>
        <extracomment>The record&apos;s button that closes it and goes back to the lab&apos;s window.</extracomment>
        <translation>Ishga qaytish</translation>
    </message>
    <message>
        <source>Платформа открыла эту попытку только для просмотра: ответы, проверенные сейчас, не засчитываются. Чтобы их засчитали, начните новую попытку.</source>
        <extracomment>Below the window when the learning platform (Moodle) opened a finished attempt again for review, or without a grade: the answers the student checks now count for nothing. &quot;Попытка&quot; is the platform&apos;s attempt, as Moodle calls it; &quot;начните новую попытку&quot; names what the student chooses in the platform.</extracomment>
        <translation>Platforma bu urinishni faqat koʻrib chiqish uchun ochdi: hozir tekshirilgan javoblar hisobga olinmaydi. Ular hisobga olinishi uchun yangi urinishni boshlang.</translation>
    </message>
    <message>
        <source>Платформа завершила этот сеанс и больше не записывает ответы. Чтобы их записали, закройте задание и откройте его снова.</source>
        <extracomment>Below the window when the learning platform no longer takes the lab&apos;s results, as after &quot;Закрыть&quot; and a reload of the page: the student must close the platform&apos;s activity and open it again.</extracomment>
        <translation>Platforma bu seansni yakunladi va endi javoblarni yozib olmaydi. Ular yozib olinishi uchun topshiriqni yoping va qaytadan oching.</translation>
    </message>
    <message>
        <source>Для лабораторной работы в браузере должен быть включён JavaScript.</source>
        <extracomment>Instead of the lab in a browser that runs no JavaScript. The page then cannot tell which language to speak and shows this text in every language, each in a line of its own.</extracomment>
        <translation>Laboratoriya ishi uchun brauzerda JavaScript yoqilgan boʻlishi kerak.</translation>
    </message>
    <message>
        <source>Преломление</source>
        <extracomment>The name under the icon of the page installed as an app, where the title above is too long: one word of at most 12 letters.</extracomment>
        <translation>Sinish</translation>
    </message>
    <message>
        <source>Дата и время: %1</source>
        <extracomment>In the record, the date and time of the last check, %1, after their label. Punctuate the label as the language does: a no-break space before the colon in French, the full-width colon and no space after it in Chinese.</extracomment>
        <translation>Sana va vaqt: %1</translation>
    </message>
</context>
</TS>
