<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>refraction: языка «%1» в лабораторной работе нет; есть %2
</source>
        <extracomment>On standard error for --language with a code of a language the lab does not speak; %1 is that code as typed, %2 the list of the codes it knows.</extracomment>
        <translation>refraction: unknown language ‘%1’; the lab speaks %2
</translation>
    </message>
    <message>
        <source>refraction: после --language нужен код языка: %1
</source>
        <extracomment>On standard error for --language at the end of the command line, without a code; %1 is the list of the codes.</extracomment>
        <translation>refraction: --language needs a language code: %1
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
        <translation>Usage: refraction [OPTION…]
Virtual practical ‘Measuring the refractive index’.

  -h, --help           show this help and exit
      --version        show the program&apos;s version and exit
      --language CODE  the window&apos;s language, one of: %1;
                       without this option, the system&apos;s language if it is
                       among them, else Russian

Working on a teacher&apos;s task:
      --task CODE      start working on the task with this code
      --student NAME   the student&apos;s name, which chooses the unknown medium
      --student-id ID  the same by the student&apos;s identity on a learning platform

For the teacher:
      --new-task       print the code of a new task and exit; its settings:
        --unknown upper|lower  the unknown medium, the upper or the lower one;
                               the lower by default
        --range FROM-TO        the range of its refractive index,
                               %2 by default
        --measurements N       the number of measurements, 1 to 9, 3 by default
        --separation D         the least difference of the angles of incidence
                               in degrees: 5, 10, 15 or 20, 10 by default
      --task CODE --key NAME
                       print the student&apos;s unknown refractive index and the
                       expected n21, and exit
      --key-id ID      the same by the student&apos;s identity on a learning platform
      --json           print answers and refusals as one line of JSON

Also understands the options common to Qt programs, such as -platform NAME
and -style NAME.
</translation>
    </message>
    <message>
        <source>refraction: параметра «%1» нет
</source>
        <extracomment>On standard error, followed by the usage, for an argument the lab does not know; %1 is the argument as given.</extracomment>
        <translation>refraction: unknown option ‘%1’
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно значение
</source>
        <extracomment>On standard error for an option at the end of the command line without its value; %1 is the option.</extracomment>
        <translation>refraction: %1 needs a value
</translation>
    </message>
    <message>
        <source>refraction: %1 действует только вместе с %2
</source>
        <extracomment>On standard error for an option given without the one it belongs to; %1 is the option, %2 the one it needs (--key without --task, --range without --new-task).</extracomment>
        <translation>refraction: %1 goes only with %2
</translation>
    </message>
    <message>
        <source>refraction: после --unknown нужно upper (верхняя среда) или lower (нижняя), а не «%1»
</source>
        <extracomment>On standard error for --unknown with another value; %1 is the value. Keep upper and lower as they are: they are what the option takes.</extracomment>
        <translation>refraction: --unknown takes upper (the upper medium) or lower (the lower one), not ‘%1’
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не диапазон показателей преломления вида %2
</source>
        <extracomment>On standard error for --range with a value that is no range; %1 is the value, %2 an example as the language writes it (1,30-2,40).</extracomment>
        <translation>refraction: ‘%1’ is no range of refractive indices such as %2
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не целое число для %2
</source>
        <extracomment>On standard error for --measurements or --separation with a value that is no whole number; %1 is the value, %2 the option.</extracomment>
        <translation>refraction: ‘%1’ is no whole number for %2
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно имя или идентификатор ученика, не длиннее %2 знаков
</source>
        <extracomment>On standard error for --student, --student-id, --key or --key-id with a value that leaves no name, or is too long; %1 is the option, %2 the most characters allowed.</extracomment>
        <translation>refraction: %1 needs a student&apos;s name or identity of at most %2 characters
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: знака «%2» в кодах нет, они пишутся знаками %3
</source>
        <extracomment>On standard error for a task code with a character no code has; %1 is the code as given, %2 that character, %3 the characters codes are written with.</extracomment>
        <translation>refraction: ‘%1’ is no task code: codes have no ‘%2’, they are written with %3
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: в нём должно быть 9 букв и цифр
</source>
        <extracomment>On standard error for a task code of another length; %1 is the code as given.</extracomment>
        <translation>refraction: ‘%1’ is no task code: a code has 9 letters and digits
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: он не сходится, видимо, в нём опечатка
</source>
        <extracomment>On standard error for a task code whose check character does not fit, a typing slip; %1 is the code as given.</extracomment>
        <translation>refraction: ‘%1’ is no task code: it does not check out, most likely a typing slip
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания этой версии лабораторной работы
</source>
        <extracomment>On standard error for a task code of a right form that stands for no task this version knows (a slip the check could not catch, or a code of a later version); %1 is the code as given.</extracomment>
        <translation>refraction: ‘%1’ is no task code of this version of the lab
</translation>
    </message>
    <message>
        <source>refraction: диапазон показателей преломления должен лежать на шкале, от %1 до %2
</source>
        <extracomment>On standard error for a range of indices beyond the slider&apos;s; %1 and %2 are the slider&apos;s ends (1,00 and 2,50).</extracomment>
        <translation>refraction: the range of refractive indices must lie on the scale, from %1 to %2
</translation>
    </message>
    <message>
        <source>refraction: в диапазоне показателей преломления начало должно быть меньше конца
</source>
        <extracomment>On standard error for a range of indices whose low end is not below its high end.</extracomment>
        <translation>refraction: the range of refractive indices must begin below its end
</translation>
    </message>
    <message>
        <source>refraction: измерений может быть от 1 до %1, и их углы падения с наименьшей разницей
между ними должны уместиться между 5° и 85°
</source>
        <extracomment>On standard error for a number of measurements that cannot be made; %1 is the most (9). The more measurements, the less room their angles of incidence have between 5° and 85°.</extracomment>
        <translation>refraction: there may be 1 to %1 measurements, and their angles of incidence, with
the least difference between them, must fit between 5° and 85°
</translation>
    </message>
    <message>
        <source>refraction: наименьшая разница углов может быть 5°, 10°, 15° или 20°, а не %1°
</source>
        <extracomment>On standard error for --separation with a value not offered; %1 is the value.</extracomment>
        <translation>refraction: the least difference of the angles may be 5°, 10°, 15° or 20°, not %1°
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна нижняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The answer to --new-task when the lower medium is unknown; %1 is the code, %2 and %3 the range of its index, %4 the number of measurements, %5 the least difference of their angles in degrees.</extracomment>
        <translation>Task code: %1
The lower medium is unknown; its refractive index is from %2 to %3.
Measurements: %4, with angles of incidence at least %5° apart.
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна верхняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>Task code: %1
The upper medium is unknown; its refractive index is from %2 to %3.
Measurements: %4, with angles of incidence at least %5° apart.
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна нижняя среда, её показатель преломления n2 = %3.
При показателе верхней среды n1 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The answer to --key when the lower medium is unknown; %1 is the task&apos;s code, %2 the student&apos;s name as the lab reads it, %3 the unknown index, %4 the known medium&apos;s index at its slider&apos;s start (1,00), %5 the n21 the lab then expects.</extracomment>
        <translation>Task %1, student ‘%2’.
The lower medium is unknown; its refractive index is n2 = %3.
With the upper medium&apos;s index n1 = %4 (the start of its scale), n21 = %5.
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна верхняя среда, её показатель преломления n1 = %3.
При показателе нижней среды n2 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>Task %1, student ‘%2’.
The upper medium is unknown; its refractive index is n1 = %3.
With the lower medium&apos;s index n2 = %4 (the start of its scale), n21 = %5.
</translation>
    </message>
</context>
<context>
    <name>StudentNameDialog</name>
    <message>
        <source>Введите свои имя и фамилию. По ним лаборатория выберет неизвестную среду вашего задания; их увидит и учитель.</source>
        <extracomment>The question at the start of a task where no one named the student: a few lines of a box 440 pixels wide.</extracomment>
        <translation>Type your first name and surname. The lab picks the unknown medium of your task from them; your teacher will see them too.</translation>
    </message>
    <message>
        <source>Начать</source>
        <extracomment>The button that starts the task with the name typed.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Выйти</source>
        <extracomment>The button that ends the lab without starting the task.</extracomment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Задание %1</source>
        <extracomment>The title of the box that asks the student&apos;s name; %1 is the task&apos;s code.</extracomment>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Имя и фамилия</source>
        <extracomment>Screen readers&apos; name of the field for the student&apos;s name.</extracomment>
        <translation>First name and surname</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>  Измерение показателя преломления</source>
        <extracomment>The window title: keep the two leading blanks.</extracomment>
        <translation>  Measuring the refractive index</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <extracomment>Button and title of the page with the written procedure of the lab work. The buttons are narrow: about 110 pixels of text.</extracomment>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <extracomment>Title page, over the title picture. The kind of school work: a practical the students carry out themselves, in the word the schools of the language use.</extracomment>
        <translatorcomment>British English throughout (disc, centre; single quotation marks). Practical: what British schools call an experiment the students do and write up themselves; not the calque Laboratory work.</translatorcomment>
        <translation>Practical</translation>
    </message>
    <message>
        <source>В проекте использован  материал образовательных ресурсов</source>
        <extracomment>Title page credit line, under the picture frame. Its right end stays 10 pixels from the window edge; it may grow leftwards. The two blanks after the third word are the layout&apos;s own; a translation writes one.</extracomment>
        <translation>The project uses material from educational resources</translation>
    </message>
    <message>
        <source>Экспериментальное измерение показателя преломления</source>
        <extracomment>Screen readers&apos; name of the title picture: its two lines of words as one sentence.</extracomment>
        <translation>Experimental measurement of the refractive index</translation>
    </message>
    <message>
        <source>Соломинка в стакане с водой кажется надломленной</source>
        <extracomment>Screen readers&apos; name of the photograph on the title page.</extracomment>
        <translatorcomment>Looks bent, as English physics lessons describe it.</translatorcomment>
        <translation>A straw in a glass of water looks bent</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <extracomment>Button that shows the experiment page.</extracomment>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <extracomment>Button that starts the desktop&apos;s calculator.</extracomment>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Заставка</source>
        <extracomment>Button that shows the title page.</extracomment>
        <translatorcomment>The button shows the title page (Russian: Заставка, the opening screen).</translatorcomment>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <extracomment>Button that closes the lab.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ход лучей</source>
        <extracomment>Screen readers&apos; name of the ray diagram: the paths of the incident, reflected and refracted rays.</extracomment>
        <translation>Ray diagram</translation>
    </message>
    <message>
        <source>Ползунок угла падения</source>
        <extracomment>Screen readers&apos; name of the angle slider under the diagram. Use the word the procedure page uses for the sliders.</extracomment>
        <translation>Angle of incidence slider</translation>
    </message>
    <message>
        <source>Угол падения, градусы</source>
        <extracomment>Screen readers&apos; name of the field that shows the angle of incidence in degrees.</extracomment>
        <translation>Angle of incidence, degrees</translation>
    </message>
    <message>
        <source>Падающий луч     слева          справа</source>
        <extracomment>The side the light falls from: three parts split by runs of blanks. Each of the two radio buttons stands in a run of blanks: the first part must end before the first button (about 170 pixels in), the second (from the left) must begin right after the first button and end before the second one, the third (from the right) must begin right after the second button. Tune the number of blanks so that each word starts just right of its button; the fit test checks it.</extracomment>
        <translation>Incident ray            left               right</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <extracomment>Screen readers&apos; name of the verdict label while it is empty.</extracomment>
        <translation>Check result</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n1</source>
        <translation>Refractive index slider n1</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n2</source>
        <translation>Refractive index slider n2</translation>
    </message>
    <message>
        <source>угол падения</source>
        <extracomment>Worksheet row, right of the field for the angle α. Lower case, as written on a lab sheet.</extracomment>
        <translation>angle of incidence</translation>
    </message>
    <message>
        <source>sin</source>
        <extracomment>The sine, as written in the formula sin α; only if school books of the language write it otherwise (sen α).</extracomment>
        <translation>sin</translation>
    </message>
    <message>
        <source>угол преломления</source>
        <extracomment>Worksheet row, right of the field for the angle β.</extracomment>
        <translation>angle of refraction</translation>
    </message>
    <message>
        <source>показатель 
преломления</source>
        <extracomment>Worksheet row, right of the field for n21 (the relative refractive index of the two media): at most two lines.</extracomment>
        <translation>refractive
index</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <extracomment>Screen readers&apos; name of the field that shows the expected answer after a check.</extracomment>
        <translation>Correct answer</translation>
    </message>
    <message>
        <source>Проверить</source>
        <extracomment>Button that checks the student&apos;s answer; then it reads &quot;Сброс&quot; (clear), which clears the verdict. The procedure page names it: use the same word there.</extracomment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Падающий луч слева</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the left.</extracomment>
        <translation>Incident ray from the left</translation>
    </message>
    <message>
        <source>Падающий луч справа</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the right.</extracomment>
        <translation>Incident ray from the right</translation>
    </message>
    <message>
        <source>Показатель преломления верхней среды n1</source>
        <extracomment>Screen readers&apos; name of the field for the refractive index of the upper medium.</extracomment>
        <translation>Refractive index of the upper medium n1</translation>
    </message>
    <message>
        <source>Показатель преломления нижней среды n2</source>
        <translation>Refractive index of the lower medium n2</translation>
    </message>
    <message>
        <source>Угол падения α</source>
        <translation>Angle of incidence α</translation>
    </message>
    <message>
        <source>Угол преломления β</source>
        <translation>Angle of refraction β</translation>
    </message>
    <message>
        <source>Синус угла падения</source>
        <translation>Sine of the angle of incidence</translation>
    </message>
    <message>
        <source>Синус угла преломления</source>
        <translation>Sine of the angle of refraction</translation>
    </message>
    <message>
        <source>Относительный показатель преломления n21</source>
        <extracomment>Screen readers&apos; name of the worksheet field for the relative refractive index n21 = n2 / n1.</extracomment>
        <translation>Relative refractive index n21</translation>
    </message>
    <message>
        <source>Сброс</source>
        <extracomment>The check button after a check: a press clears the verdict and the shown answer, nothing else (the worksheet and the sliders stay). Use a word for clearing, not one for starting over.</extracomment>
        <translatorcomment>Clear, as a calculator&apos;s key: the press clears only the verdict and the answer shown; the worksheet and the sliders stay. Not Reset, which on a form restores every field to its first value (MDN, &lt;input type=&quot;reset&quot;&gt;: &quot;resets all inputs in the form to their initial values&quot;).</translatorcomment>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>%1: впишите число.</source>
        <extracomment>A task&apos;s check, when a worksheet field holds no number; %1 is the field&apos;s name (&quot;Угол преломления β&quot;, &quot;sin α&quot;, &quot;n21&quot;). On the line under the check button: at most three lines of 400 pixels, as all the messages of a check.</extracomment>
        <translation>%1: write a number.</translation>
    </message>
    <message>
        <source>%1 не тот, что на диске: измерьте снова.</source>
        <extracomment>A task&apos;s check, when an angle read off the graduated disk is not the one it shows; %1 is the angle&apos;s name (&quot;Угол падения α&quot;).</extracomment>
        <translation>%1 is not what the disk shows: measure again.</translation>
    </message>
    <message>
        <source>%1 не равен отношению записанных синусов: вычислите снова.</source>
        <extracomment>A task&apos;s check, when n21 is not the quotient sin α / sin β of the two sines written; %1 is &quot;n21&quot;.</extracomment>
        <translation>%1 is not the quotient of the sines written: work it out again.</translation>
    </message>
    <message>
        <source>%1 не синус записанного угла: вычислите снова.</source>
        <extracomment>A task&apos;s check, when a sine is not that of the angle written above it; %1 is &quot;sin α&quot; or &quot;sin β&quot;.</extracomment>
        <translation>%1 is not the sine of the angle written: work it out again.</translation>
    </message>
    <message>
        <source>%1 дальше от опыта, чем позволяет точность углов: вычислите синусы точнее.</source>
        <extracomment>A task&apos;s check, when n21 is the quotient of the sines written but further from the experiment&apos;s than the precision of the angles read allows; %1 is &quot;n21&quot;.</extracomment>
        <translation>%1 is further from the experiment than the precision of the angles allows: work the sines out more precisely.</translation>
    </message>
    <message>
        <source>Луч падает по нормали: угла преломления нет. Поверните лампу.</source>
        <extracomment>A task&apos;s check at an angle of incidence of 0: nothing to measure.</extracomment>
        <translation>The ray falls along the normal: there is no angle of refraction. Turn the lamp.</translation>
    </message>
    <message>
        <source>Угол преломления слишком мал, чтобы его измерить: увеличьте угол падения.</source>
        <extracomment>A task&apos;s check where the angle of refraction is too small to be read on the disk.</extracomment>
        <translation>The angle of refraction is too small to measure: increase the angle of incidence.</translation>
    </message>
    <message>
        <source>Луч скользит вдоль границы: угла преломления нет. Уменьшите угол падения.</source>
        <extracomment>A task&apos;s check at an angle of incidence of 90°.</extracomment>
        <translation>The ray grazes the boundary: there is no angle of refraction. Decrease the angle of incidence.</translation>
    </message>
    <message>
        <source>Предельный угол: преломлённый луч идёт вдоль границы. Измените угол падения.</source>
        <extracomment>A task&apos;s check at the limiting (critical) angle, where the refracted ray is drawn along the boundary.</extracomment>
        <translation>Critical angle: the refracted ray runs along the boundary. Change the angle of incidence.</translation>
    </message>
    <message>
        <source>Полное внутреннее отражение: преломлённого луча нет. Уменьшите угол падения.</source>
        <extracomment>A task&apos;s check in total internal reflection.</extracomment>
        <translation>Total internal reflection: there is no refracted ray. Decrease the angle of incidence.</translation>
    </message>
    <message>
        <source>Угол падения α</source>
        <extracomment>The worksheet&apos;s first field in a task&apos;s message, at the start of a sentence.</extracomment>
        <translation>Angle of incidence α</translation>
    </message>
    <message>
        <source>Угол преломления β</source>
        <extracomment>The worksheet&apos;s second field in a task&apos;s message, at the start of a sentence.</extracomment>
        <translation>Angle of refraction β</translation>
    </message>
    <message>
        <source>Задание выполнено! Ваш результат: n21 = %1. Неизвестный показатель: %2 = %3.</source>
        <extracomment>A task&apos;s check that accepted the last measurement; %1 is the result, &quot;1,74 ± 0,03&quot;, %2 the unknown index&apos;s symbol (&quot;n2&quot;), %3 its value (&quot;1,735&quot;).</extracomment>
        <translation>Task done! Your result: n21 = %1. The unknown index: %2 = %3.</translation>
    </message>
    <message>
        <source>Измерение принято: %1 из %2.</source>
        <extracomment>A task&apos;s check that accepted a measurement; %1 of %2 measurements are accepted.</extracomment>
        <translation>Measurement accepted: %1 of %2.</translation>
    </message>
    <message>
        <source>Угол падения слишком близок к принятому %1°: измените его хотя бы на %2°.</source>
        <extracomment>A task&apos;s check at an angle of incidence too close to one already accepted; %1 is that angle (&quot;30,0&quot;), %2 the least difference in whole degrees (&quot;10&quot;).</extracomment>
        <translation>The angle of incidence is too close to the accepted %1°: change it by at least %2°.</translation>
    </message>
    <message>
        <source>Принятые измерения сделаны при %1 = %2: верните этот показатель.</source>
        <extracomment>A task&apos;s check after the known medium&apos;s index was changed: every measurement of a task is made with the same one. %1 is its symbol (&quot;n1&quot;), %2 its value (&quot;1,00&quot;).</extracomment>
        <translation>The accepted measurements were made with %1 = %2: set that index again.</translation>
    </message>
    <message>
        <source>Задание уже выполнено: все измерения приняты.</source>
        <extracomment>A task&apos;s check after the task is done.</extracomment>
        <translation>The task is done already: all its measurements are accepted.</translation>
    </message>
    <message>
        <source>Принято измерений: %1 из %2</source>
        <extracomment>The table page: %1 of the task&apos;s %2 measurements are accepted.</extracomment>
        <translation>Measurements accepted: %1 of %2</translation>
    </message>
    <message>
        <source>Наклон прямой: n21 = %1</source>
        <extracomment>Under the plot: the slope of the line fitted to the points, which is the measured n21; %1 is &quot;1,74 ± 0,03&quot;.</extracomment>
        <translation>Slope of the line: n21 = %1</translation>
    </message>
    <message>
        <source>Задание выполнено!</source>
        <extracomment>The table page once the task is done, first line.</extracomment>
        <translation>Task done!</translation>
    </message>
    <message>
        <source>Ваш результат: n21 = %1</source>
        <translation>Your result: n21 = %1</translation>
    </message>
    <message>
        <source>Неизвестный показатель: %1 = %2</source>
        <extracomment>Third line: the unknown medium&apos;s index revealed; %1 is &quot;n1&quot; or &quot;n2&quot;, %2 its value (&quot;1,735&quot;).</extracomment>
        <translation>Unknown index: %1 = %2</translation>
    </message>
    <message>
        <source>Задание %1</source>
        <extracomment>The table page&apos;s heading and the record&apos;s: %1 is the task&apos;s code (&quot;Y6Y-6XM-RE4&quot;).</extracomment>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Ученик: %1</source>
        <extracomment>Under the heading: %1 is the student&apos;s name as the medium was drawn from it, in lower case.</extracomment>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>№</source>
        <extracomment>Head of the table&apos;s column of the measurements&apos; numbers.</extracomment>
        <translation>No.</translation>
    </message>
    <message>
        <source>α, °</source>
        <extracomment>Head of the column of the angles of incidence, in degrees.</extracomment>
        <translation>α, °</translation>
    </message>
    <message>
        <source>β, °</source>
        <extracomment>Head of the column of the angles of refraction, in degrees.</extracomment>
        <translation>β, °</translation>
    </message>
    <message>
        <source>Проверка</source>
        <extracomment>Head of the column of the checks&apos; verdicts (&quot;верно!&quot;): at most about 110 pixels.</extracomment>
        <translation>Check</translation>
    </message>
    <message>
        <source>Измерения</source>
        <extracomment>The button that shows a task&apos;s page with the table of measurements, the plot and the result, in the strip beside &quot;Калькулятор&quot;: as narrow as the other buttons.</extracomment>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Печать</source>
        <extracomment>The button on a task&apos;s table page that prints the record or saves it as PDF.</extracomment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Неизвестен: его нужно измерить</source>
        <extracomment>What a screen reader says of the unknown medium&apos;s field (&quot;?&quot;) and slider in a task.</extracomment>
        <translation>Unknown: it is to be measured</translation>
    </message>
</context>
<context>
    <name>TaskMode</name>
    <message>
        <source>Замечание к проверке</source>
        <extracomment>Screen readers&apos; name of the line under the check button that says what a task&apos;s check found, while it is empty.</extracomment>
        <translation>Note on the check</translation>
    </message>
    <message>
        <source>Напечатано: %1</source>
        <extracomment>In the printed record of a task: %1 is the date and time.</extracomment>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>Принятые измерения</source>
        <extracomment>The heading of the printed record&apos;s table of the accepted measurements.</extracomment>
        <translation>Accepted measurements</translation>
    </message>
    <message>
        <source>Проверки</source>
        <extracomment>The heading of the printed record&apos;s list of every check of the session.</extracomment>
        <translation>Checks</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Таблица измерений</source>
        <extracomment>Screen readers&apos; name of a task&apos;s table of the accepted measurements.</extracomment>
        <translation>Table of measurements</translation>
    </message>
    <message>
        <source>График зависимости sin α от sin β</source>
        <extracomment>Screen readers&apos; name of a task&apos;s plot of sin α against sin β with the line fitted to the points.</extracomment>
        <translation>Plot of sin α against sin β</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Задание для учеников — Измерение показателя преломления</source>
        <extracomment>The teacher&apos;s page&apos;s title, in the browser&apos;s tab and as its heading: the page where a teacher makes a task of the lab for a class. After the dash, the lab&apos;s title as on its own page.</extracomment>
        <translation>A task for students — Measuring the refractive index</translation>
    </message>
    <message>
        <source>В задании каждый ученик получает свою неизвестную среду и находит её показатель преломления по своим измерениям. Создайте задание, дайте ученикам ссылку на него или пакет SCORM для учебной платформы и проверьте их результаты по ключу.</source>
        <extracomment>Under the heading. &quot;Неизвестная среда&quot; is the medium whose refractive index the lab hides from the student; SCORM is the standard of learning platforms (Moodle), kept as it is.</extracomment>
        <translation>In a task each student gets an unknown medium of their own and finds its refractive index from their own measurements. Make a task, give the students its link or a SCORM package for the learning platform, and check their results against the key.</translation>
    </message>
    <message>
        <source>Загрузка программы лабораторной работы…</source>
        <extracomment>While the lab&apos;s program, which answers the page&apos;s questions, is being downloaded, above a progress bar.</extracomment>
        <translation>Loading the practical’s program…</translation>
    </message>
    <message>
        <source>Запуск программы лабораторной работы…</source>
        <extracomment>Replaces the text above once the program is downloaded and starts.</extracomment>
        <translation>Starting the practical’s program…</translation>
    </message>
    <message>
        <source>Не удалось загрузить программу лабораторной работы. Обновите страницу, чтобы попробовать снова.</source>
        <extracomment>When the program could not be downloaded; the page does nothing without it.</extracomment>
        <translation>The practical’s program could not be loaded. Reload the page to try again.</translation>
    </message>
    <message>
        <source>Этот браузер не может запустить программу лабораторной работы: нужен WebAssembly.</source>
        <extracomment>In a browser that cannot run the program. Keep the name WebAssembly.</extracomment>
        <translation>This browser cannot run the practical’s program: it needs WebAssembly.</translation>
    </message>
    <message>
        <source>Новое задание</source>
        <extracomment>The heading of the form that makes a new task.</extracomment>
        <translation>New task</translation>
    </message>
    <message>
        <source>Неизвестная среда</source>
        <extracomment>Over the choice of the medium whose index the students must find: the upper or the lower one, as the lab&apos;s window shows them.</extracomment>
        <translation>Unknown medium</translation>
    </message>
    <message>
        <source>верхняя</source>
        <extracomment>One of the two choices under &quot;Неизвестная среда&quot;: the upper medium.</extracomment>
        <translation>upper</translation>
    </message>
    <message>
        <source>нижняя</source>
        <extracomment>The other choice: the lower medium.</extracomment>
        <translation>lower</translation>
    </message>
    <message>
        <source>Её показатель преломления</source>
        <extracomment>Over the two fields of the range the unknown medium&apos;s index is drawn from, labelled &quot;от&quot; and &quot;до&quot;.</extracomment>
        <translation>Its refractive index</translation>
    </message>
    <message>
        <source>от</source>
        <extracomment>The label of the range&apos;s lower end, as in &quot;от 1,30 до 2,40&quot;.</extracomment>
        <translation>from</translation>
    </message>
    <message>
        <source>до</source>
        <extracomment>The label of the range&apos;s upper end.</extracomment>
        <translation>to</translation>
    </message>
    <message>
        <source>Число измерений</source>
        <extracomment>The label of the choice of how many measurements at different angles each student makes.</extracomment>
        <translation>Number of measurements</translation>
    </message>
    <message>
        <source>Наименьшая разница углов падения</source>
        <extracomment>The label of the choice of the least difference between the angles of incidence of two measurements, in degrees: 5°, 10°, 15° or 20°.</extracomment>
        <translation>Least difference of the angles of incidence</translation>
    </message>
    <message>
        <source>Создать задание</source>
        <extracomment>The button that makes a new task of the settings above.</extracomment>
        <translation>Make the task</translation>
    </message>
    <message>
        <source>Создано задание %1. Неизвестна нижняя среда, её показатель преломления — от %2 до %3. Измерений: %4, углы падения — не ближе %5° друг к другу.</source>
        <extracomment>After a new task is made with the lower medium unknown; %1 is its code, %2 and %3 the range of the index, %4 the number of measurements, %5 the least difference of their angles in degrees.</extracomment>
        <translation>Task %1 is made. The lower medium is unknown; its refractive index is from %2 to %3. Measurements: %4, with angles of incidence at least %5° apart.</translation>
    </message>
    <message>
        <source>Создано задание %1. Неизвестна верхняя среда, её показатель преломления — от %2 до %3. Измерений: %4, углы падения — не ближе %5° друг к другу.</source>
        <extracomment>The same with the upper medium unknown.</extracomment>
        <translation>Task %1 is made. The upper medium is unknown; its refractive index is from %2 to %3. Measurements: %4, with angles of incidence at least %5° apart.</translation>
    </message>
    <message>
        <source>Ссылка и пакет для учеников</source>
        <extracomment>The heading of the part that gives the students the task: a link and a SCORM package.</extracomment>
        <translation>Link and package for the students</translation>
    </message>
    <message>
        <source>Код задания</source>
        <extracomment>The label of the field with the task&apos;s code.</extracomment>
        <translation>Task code</translation>
    </message>
    <message>
        <source>Здесь появляется код нового задания; можно вписать и код задания, созданного раньше.</source>
        <extracomment>Under the field with the task&apos;s code.</extracomment>
        <translation>A new task’s code appears here; you may also type the code of a task made before.</translation>
    </message>
    <message>
        <source>Язык лабораторной работы</source>
        <extracomment>The label of the choice of the language the lab speaks to the students of the task.</extracomment>
        <translation>Language of the practical</translation>
    </message>
    <message>
        <source>язык браузера ученика</source>
        <extracomment>The first choice of that language: the lab speaks each student&apos;s browser&apos;s language.</extracomment>
        <translation>the student’s browser’s language</translation>
    </message>
    <message>
        <source>Русский</source>
        <extracomment>The name of this language in itself, as the choice of the lab&apos;s language lists it: &quot;English&quot;, &quot;Deutsch&quot;, &quot;中文（简体）&quot;.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Получить ссылку</source>
        <extracomment>The button that shows the students&apos; link to the task.</extracomment>
        <translation>Get the link</translation>
    </message>
    <message>
        <source>Ссылка для учеников</source>
        <extracomment>The label of the field with the link to the lab&apos;s page in the task, for the students.</extracomment>
        <translation>Link for the students</translation>
    </message>
    <message>
        <source>Копировать</source>
        <extracomment>The button beside the link that copies it.</extracomment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ссылка скопирована.</source>
        <extracomment>Said once the link is copied.</extracomment>
        <translation>The link is copied.</translation>
    </message>
    <message>
        <source>Собрать пакет SCORM 1.2</source>
        <extracomment>The button that makes the SCORM 1.2 package of the task for a learning platform.</extracomment>
        <translation>Make the SCORM 1.2 package</translation>
    </message>
    <message>
        <source>Сборка пакета…</source>
        <extracomment>While the package is being made, which takes a few seconds.</extracomment>
        <translation>Making the package…</translation>
    </message>
    <message>
        <source>Пакет задания %1 собран.</source>
        <extracomment>Said once the package is made, before the link that downloads it; %1 is the task&apos;s code.</extracomment>
        <translation>The package of task %1 is made.</translation>
    </message>
    <message>
        <source>Скачать пакет (%1 МБ)</source>
        <extracomment>The link that downloads the package; %1 is its size in megabytes, with one decimal.</extracomment>
        <translation>Download the package (%1 MB)</translation>
    </message>
    <message>
        <source>Не удалось собрать пакет. Проверьте соединение с сервером и попробуйте снова.</source>
        <extracomment>When the package could not be made: its files could not be downloaded.</extracomment>
        <translation>The package could not be made. Check the connection to the server and try again.</translation>
    </message>
    <message>
        <source>%1, задание %2</source>
        <extracomment>The title of the package&apos;s activity as the learning platform lists it; %1 is the lab&apos;s title in the language chosen for the lab, %2 the task&apos;s code.</extracomment>
        <translation>%1, task %2</translation>
    </message>
    <message>
        <source>Ключ</source>
        <extracomment>The heading of the part that gives each student&apos;s unknown index, to check their work by.</extracomment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Для каждого ученика — показатель преломления его неизвестной среды и n21, который лабораторная работа ожидает, пока показатель известной среды стоит в начале её шкалы: по ним запись ученика можно проверить вручную.</source>
        <extracomment>Under the heading &quot;Ключ&quot;. n21 is the relative refractive index the student finds.</extracomment>
        <translation>For each student, the refractive index of their unknown medium and the n21 the practical expects while the known medium’s index stands at the start of its scale: with them a student’s record can be checked by hand.</translation>
    </message>
    <message>
        <source>Ученики указаны</source>
        <extracomment>Over the choice of how the students are named below.</extracomment>
        <translation>The students are given</translation>
    </message>
    <message>
        <source>именами, как они вписывают их в лабораторной работе</source>
        <extracomment>The first choice: by the names they type into the lab.</extracomment>
        <translation>by the names they type into the practical</translation>
    </message>
    <message>
        <source>идентификаторами на учебной платформе</source>
        <extracomment>The second choice: by their identities on the learning platform (a user name or number), which the lab takes from a platform that started it.</extracomment>
        <translation>by their identities on the learning platform</translation>
    </message>
    <message>
        <source>Ученики, по одному в строке</source>
        <extracomment>The label of the field listing the students.</extracomment>
        <translation>Students, one a line</translation>
    </message>
    <message>
        <source>Показать ключ</source>
        <extracomment>The button that shows the key for the students listed.</extracomment>
        <translation>Show the key</translation>
    </message>
    <message>
        <source>Ученик</source>
        <extracomment>The heading of the key&apos;s column of the students, as the lab reads their names.</extracomment>
        <translation>Student</translation>
    </message>
    <message>
        <source>Задание %1. Неизвестна нижняя среда (n2); n21 — при показателе верхней среды n1 = %2.</source>
        <extracomment>Over the key when the lower medium is unknown; %1 is the task&apos;s code, %2 the upper medium&apos;s index at the start of its scale (1,00). n1, n2 and n21 stay as they are.</extracomment>
        <translation>Task %1. The lower medium is unknown (n2); n21 with the upper medium’s index n1 = %2.</translation>
    </message>
    <message>
        <source>Задание %1. Неизвестна верхняя среда (n1); n21 — при показателе нижней среды n2 = %2.</source>
        <extracomment>The same when the upper medium is unknown; %2 is the lower medium&apos;s index.</extracomment>
        <translation>Task %1. The upper medium is unknown (n1); n21 with the lower medium’s index n2 = %2.</translation>
    </message>
    <message>
        <source>Впишите хотя бы одного ученика.</source>
        <extracomment>When the key is asked for without a student listed.</extracomment>
        <translation>List at least one student.</translation>
    </message>
    <message>
        <source>нет имени, или оно слишком длинное</source>
        <extracomment>In the key&apos;s row of a student whose line leaves no name, or is too long.</extracomment>
        <translation>no name, or one too long</translation>
    </message>
    <message>
        <source>Диапазон задаётся двумя показателями преломления, не больше чем с двумя знаками после запятой, например %1 и %2.</source>
        <extracomment>Refusing a range that is not two numbers; %1 and %2 are the default range&apos;s ends, as the language writes them (1,30 and 2,40).</extracomment>
        <translation>The range is two refractive indices with at most two decimals, such as %1 and %2.</translation>
    </message>
    <message>
        <source>Диапазон должен лежать на шкале показателя преломления, от 1,00 до 2,50.</source>
        <extracomment>Refusing a range beyond the lab&apos;s index scale, which runs from 1,00 to 2,50: write them with the language&apos;s decimal sign.</extracomment>
        <translation>The range must lie on the refractive index scale, from 1.00 to 2.50.</translation>
    </message>
    <message>
        <source>Начало диапазона должно быть меньше его конца.</source>
        <extracomment>Refusing a range whose lower end is not below its upper end.</extracomment>
        <translation>The range must begin below its end.</translation>
    </message>
    <message>
        <source>Столько измерений не уместится: их углы падения с такой наименьшей разницей должны лежать между 5° и 85°.</source>
        <extracomment>Refusing a number of measurements whose angles, at the least difference chosen, do not fit between 5° and 85°.</extracomment>
        <translation>That many measurements do not fit: their angles of incidence, at this least difference, must lie between 5° and 85°.</translation>
    </message>
    <message>
        <source>Это не код задания: в нём есть знак, которого в кодах нет.</source>
        <extracomment>Refusing a task code with a character no code has.</extracomment>
        <translation>This is no task code: it has a character no code has.</translation>
    </message>
    <message>
        <source>Это не код задания: в нём должно быть 9 букв и цифр.</source>
        <extracomment>Refusing a task code of another length.</extracomment>
        <translation>This is no task code: a code has 9 letters and digits.</translation>
    </message>
    <message>
        <source>Этот код задания не сходится: видимо, в нём опечатка.</source>
        <extracomment>Refusing a task code whose check character does not fit: a typing slip.</extracomment>
        <translation>This task code does not check out: most likely a typing slip.</translation>
    </message>
    <message>
        <source>Это не код задания этой версии лабораторной работы.</source>
        <extracomment>Refusing a task code of the right form that stands for no task of this version.</extracomment>
        <translation>This is no task code of this version of the practical.</translation>
    </message>
    <message>
        <source>Программа лабораторной работы не ответила на вопрос страницы (%1).</source>
        <extracomment>When the program gave the page no answer it could read; %1 says what it gave, for a report of the fault.</extracomment>
        <translation>The practical’s program did not answer the page’s question (%1).</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>верно!</source>
        <extracomment>The verdict on a right answer, in green left of the check button: at most about 125 pixels of the bold italic font, as a teacher marks it.</extracomment>
        <translatorcomment>A teacher&apos;s marks: correct / incorrect.</translatorcomment>
        <translation>correct!</translation>
    </message>
    <message>
        <source>неверно!</source>
        <extracomment>The verdict on a wrong answer, in red; the same room as the right one&apos;s.</extracomment>
        <translation>incorrect!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Измерение показателя преломления</source>
        <extracomment>The page&apos;s title, in the browser&apos;s tab and window title and for bookmarks: the lab&apos;s name, as on its title page; also the name of the page installed as an app.</extracomment>
        <translation>Measuring the refractive index</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <extracomment>Over the window&apos;s place while the program is being downloaded, above a progress bar.</extracomment>
        <translation>Loading the practical…</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <extracomment>Replaces the text above once the program is downloaded and starts, which takes a few seconds.</extracomment>
        <translation>Starting the practical…</translation>
    </message>
    <message>
        <source>Этот браузер не может показать лабораторную работу: нужны WebAssembly и WebGL.</source>
        <extracomment>Instead of the lab in a browser that cannot run it. Keep the names WebAssembly and WebGL.</extracomment>
        <translation>This browser cannot show the practical: it needs WebAssembly and WebGL.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки.</source>
        <extracomment>Instead of the window after the program stopped on an error, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>The practical stopped because of an error.</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу.</source>
        <extracomment>Instead of the window when the program could not be downloaded, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>The practical could not be loaded.</translation>
    </message>
    <message>
        <source>Работа завершена.</source>
        <extracomment>Instead of the window after the student closed it with &quot;Закрыть&quot; (a page cannot close its browser tab), above the link &quot;Начать заново&quot;.</extracomment>
        <translation>The practical is over.</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <extracomment>A link under the texts above that loads the page again, starting the lab anew.</extracomment>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Результат</source>
        <extracomment>The button below the window, shown after the first check, that opens the record of the student&apos;s work to print or save; also the record&apos;s subheading.</extracomment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Условия опыта</source>
        <extracomment>The record&apos;s heading over the experiment&apos;s settings: the side the light falls from, the angle and the two refractive indices.</extracomment>
        <translation>Experiment settings</translation>
    </message>
    <message>
        <source>Измерения</source>
        <extracomment>The record&apos;s heading over the five worksheet values as the student typed them.</extracomment>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Печать</source>
        <extracomment>The record&apos;s button that opens the browser&apos;s print dialog, which also saves the record as a PDF.</extracomment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Вернуться к работе</source>
        <extracomment>The record&apos;s button that closes it and goes back to the lab&apos;s window.</extracomment>
        <translation>Back to the practical</translation>
    </message>
    <message>
        <source>Платформа открыла эту попытку только для просмотра: ответы, проверенные сейчас, не засчитываются. Чтобы их засчитали, начните новую попытку.</source>
        <extracomment>Below the window when the learning platform (Moodle) opened a finished attempt again for review, or without a grade: the answers the student checks now count for nothing. &quot;Попытка&quot; is the platform&apos;s attempt, as Moodle calls it; &quot;начните новую попытку&quot; names what the student chooses in the platform.</extracomment>
        <translation>The platform opened this attempt for review only: answers checked now are not counted. To have them counted, start a new attempt.</translation>
    </message>
    <message>
        <source>Платформа завершила этот сеанс и больше не записывает ответы. Чтобы их записали, закройте задание и откройте его снова.</source>
        <extracomment>Below the window when the learning platform no longer takes the lab&apos;s results, as after &quot;Закрыть&quot; and a reload of the page: the student must close the platform&apos;s activity and open it again.</extracomment>
        <translation>The platform has ended this session and no longer records answers. To have them recorded, close the activity and open it again.</translation>
    </message>
    <message>
        <source>Для лабораторной работы в браузере должен быть включён JavaScript.</source>
        <extracomment>Instead of the lab in a browser that runs no JavaScript. The page then cannot tell which language to speak and shows this text in every language, each in a line of its own.</extracomment>
        <translation>The practical needs JavaScript to be enabled in the browser.</translation>
    </message>
    <message>
        <source>Преломление</source>
        <extracomment>The name under the icon of the page installed as an app, where the title above is too long: one word of at most 12 letters.</extracomment>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>Дата и время: %1</source>
        <extracomment>In the record, the date and time of the last check, %1, after their label. Punctuate the label as the language does: a no-break space before the colon in French, the full-width colon and no space after it in Chinese.</extracomment>
        <translation>Date and time: %1</translation>
    </message>
</context>
</TS>
