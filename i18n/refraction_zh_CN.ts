<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>refraction: языка «%1» в лабораторной работе нет; есть %2
</source>
        <extracomment>On standard error for --language with a code of a language the lab does not speak; %1 is that code as typed, %2 the list of the codes it knows.</extracomment>
        <translation>refraction：本实验不支持语言“%1”；可用的有 %2
</translation>
    </message>
    <message>
        <source>refraction: после --language нужен код языка: %1
</source>
        <extracomment>On standard error for --language at the end of the command line, without a code; %1 is the list of the codes.</extracomment>
        <translation>refraction：--language 后面需要语言代码：%1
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
        <translatorcomment>A terminal shows each Chinese character two columns wide: 代码 and its two blanks take the six columns of КОД and its three, 姓名 and its three the seven of ИМЯ and its four, so that the descriptions stay in one column.</translatorcomment>
        <translation>用法：refraction [选项…]
虚拟学生实验“测量折射率”。

  -h, --help           显示此帮助并退出
      --version        显示程序的版本并退出
      --language 代码  窗口的语言，取以下之一：%1；
                       未指定此选项时，使用系统的语言（如果在其中），
                       否则使用俄语

按教师布置的任务做实验：
      --task 代码      按此代码的任务开始实验
      --student 姓名   学生的姓名，未知介质由它选定
      --student-id ID  同上，但按学生在学习平台上的标识

供教师使用：
      --new-task       打印新任务的代码并退出；任务的设置：
        --unknown upper|lower  未知的介质：上方（upper）或下方（lower），
                               默认为下方
        --range 从-到          其折射率的范围，默认为 %2
        --measurements N       测量次数，1 到 9，默认为 3
        --separation D         各次入射角之间的最小差值（度）：
                               5、10、15 或 20，默认为 10
      --task 代码 --key 姓名
                       打印该学生未知介质的折射率和应得的 n21，并退出
      --key-id ID      同上，但按学生在学习平台上的标识
      --json           以一行 JSON 打印回答和拒绝信息

也接受 Qt 程序的通用选项，例如 -platform 名称
和 -style 名称。
</translation>
    </message>
    <message>
        <source>refraction: параметра «%1» нет
</source>
        <extracomment>On standard error, followed by the usage, for an argument the lab does not know; %1 is the argument as given.</extracomment>
        <translation>refraction：没有参数“%1”
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно значение
</source>
        <extracomment>On standard error for an option at the end of the command line without its value; %1 is the option.</extracomment>
        <translation>refraction：%1 后面需要一个值
</translation>
    </message>
    <message>
        <source>refraction: %1 действует только вместе с %2
</source>
        <extracomment>On standard error for an option given without the one it belongs to; %1 is the option, %2 the one it needs (--key without --task, --range without --new-task).</extracomment>
        <translation>refraction：%1 只能与 %2 一起使用
</translation>
    </message>
    <message>
        <source>refraction: после --unknown нужно upper (верхняя среда) или lower (нижняя), а не «%1»
</source>
        <extracomment>On standard error for --unknown with another value; %1 is the value. Keep upper and lower as they are: they are what the option takes.</extracomment>
        <translation>refraction：--unknown 后面应为 upper（上方介质）或 lower（下方介质），而不是“%1”
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не диапазон показателей преломления вида %2
</source>
        <extracomment>On standard error for --range with a value that is no range; %1 is the value, %2 an example as the language writes it (1,30-2,40).</extracomment>
        <translation>refraction：“%1”不是形如 %2 的折射率范围
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не целое число для %2
</source>
        <extracomment>On standard error for --measurements or --separation with a value that is no whole number; %1 is the value, %2 the option.</extracomment>
        <translation>refraction：“%1”不是 %2 所需的整数
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно имя или идентификатор ученика, не длиннее %2 знаков
</source>
        <extracomment>On standard error for --student, --student-id, --key or --key-id with a value that leaves no name, or is too long; %1 is the option, %2 the most characters allowed.</extracomment>
        <translation>refraction：%1 后面需要学生的姓名或标识，最多 %2 个字符
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: знака «%2» в кодах нет, они пишутся знаками %3
</source>
        <extracomment>On standard error for a task code with a character no code has; %1 is the code as given, %2 that character, %3 the characters codes are written with.</extracomment>
        <translation>refraction：“%1”不是任务代码：代码中没有“%2”这个字符，代码只由 %3 组成
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: в нём должно быть 9 букв и цифр
</source>
        <extracomment>On standard error for a task code of another length; %1 is the code as given.</extracomment>
        <translation>refraction：“%1”不是任务代码：代码应有 9 个字母和数字
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: он не сходится, видимо, в нём опечатка
</source>
        <extracomment>On standard error for a task code whose check character does not fit, a typing slip; %1 is the code as given.</extracomment>
        <translation>refraction：“%1”不是任务代码：校验不符，可能有输入错误
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания этой версии лабораторной работы
</source>
        <extracomment>On standard error for a task code of a right form that stands for no task this version knows (a slip the check could not catch, or a code of a later version); %1 is the code as given.</extracomment>
        <translation>refraction：“%1”不是本版本实验的任务代码
</translation>
    </message>
    <message>
        <source>refraction: диапазон показателей преломления должен лежать на шкале, от %1 до %2
</source>
        <extracomment>On standard error for a range of indices beyond the slider&apos;s; %1 and %2 are the slider&apos;s ends (1,00 and 2,50).</extracomment>
        <translation>refraction：折射率的范围必须在刻度之内，即 %1 到 %2
</translation>
    </message>
    <message>
        <source>refraction: в диапазоне показателей преломления начало должно быть меньше конца
</source>
        <extracomment>On standard error for a range of indices whose low end is not below its high end.</extracomment>
        <translation>refraction：折射率范围的起点必须小于终点
</translation>
    </message>
    <message>
        <source>refraction: измерений может быть от 1 до %1, и их углы падения с наименьшей разницей
между ними должны уместиться между 5° и 85°
</source>
        <extracomment>On standard error for a number of measurements that cannot be made; %1 is the most (9). The more measurements, the less room their angles of incidence have between 5° and 85°.</extracomment>
        <translation>refraction：测量次数可为 1 到 %1，且各次入射角按最小差值排开后，
必须都在 5° 到 85° 之间
</translation>
    </message>
    <message>
        <source>refraction: наименьшая разница углов может быть 5°, 10°, 15° или 20°, а не %1°
</source>
        <extracomment>On standard error for --separation with a value not offered; %1 is the value.</extracomment>
        <translation>refraction：入射角的最小差值可以是 5°、10°、15° 或 20°，而不是 %1°
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна нижняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The answer to --new-task when the lower medium is unknown; %1 is the code, %2 and %3 the range of its index, %4 the number of measurements, %5 the least difference of their angles in degrees.</extracomment>
        <translation>任务代码：%1
下方介质未知，其折射率在 %2 到 %3 之间。
测量次数：%4，各次入射角相差至少 %5°。
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна верхняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>任务代码：%1
上方介质未知，其折射率在 %2 到 %3 之间。
测量次数：%4，各次入射角相差至少 %5°。
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна нижняя среда, её показатель преломления n2 = %3.
При показателе верхней среды n1 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The answer to --key when the lower medium is unknown; %1 is the task&apos;s code, %2 the student&apos;s name as the lab reads it, %3 the unknown index, %4 the known medium&apos;s index at its slider&apos;s start (1,00), %5 the n21 the lab then expects.</extracomment>
        <translation>任务 %1，学生“%2”。
下方介质未知，其折射率 n2 = %3。
上方介质的折射率 n1 = %4（其刻度的起点）时，n21 = %5。
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна верхняя среда, её показатель преломления n1 = %3.
При показателе нижней среды n2 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>任务 %1，学生“%2”。
上方介质未知，其折射率 n1 = %3。
下方介质的折射率 n2 = %4（其刻度的起点）时，n21 = %5。
</translation>
    </message>
</context>
<context>
    <name>StudentNameDialog</name>
    <message>
        <source>Введите свои имя и фамилию. По ним лаборатория выберет неизвестную среду вашего задания; их увидит и учитель.</source>
        <extracomment>The question at the start of a task where no one named the student: a few lines of a box 440 pixels wide.</extracomment>
        <translation>请输入你的姓名。实验将据此为你的任务选定未知介质；老师也会看到你的姓名。</translation>
    </message>
    <message>
        <source>Начать</source>
        <extracomment>The button that starts the task with the name typed.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Выйти</source>
        <extracomment>The button that ends the lab without starting the task.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Задание %1</source>
        <extracomment>The title of the box that asks the student&apos;s name; %1 is the task&apos;s code.</extracomment>
        <translation>任务 %1</translation>
    </message>
    <message>
        <source>Имя и фамилия</source>
        <extracomment>Screen readers&apos; name of the field for the student&apos;s name.</extracomment>
        <translation>姓名</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>  Измерение показателя преломления</source>
        <extracomment>The window title: keep the two leading blanks.</extracomment>
        <translation>  测量折射率</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <extracomment>Button and title of the page with the written procedure of the lab work. The buttons are narrow: about 110 pixels of text.</extracomment>
        <translatorcomment>实验步骤: the heading under which the textbooks list what the students do in an experiment.</translatorcomment>
        <translation>实验步骤</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <extracomment>Title page, over the title picture. The kind of school work: a practical the students carry out themselves, in the word the schools of the language use.</extracomment>
        <translatorcomment>学生实验: the textbooks&apos; name for an experiment the students carry out themselves, as against the teacher&apos;s 演示实验; not a calque of &quot;laboratory work&quot;.</translatorcomment>
        <translation>学生实验</translation>
    </message>
    <message>
        <source>В проекте использован  материал образовательных ресурсов</source>
        <extracomment>Title page credit line, under the picture frame. Its right end stays 10 pixels from the window edge; it may grow leftwards. The two blanks after the third word are the layout&apos;s own; a translation writes one.</extracomment>
        <translation>本项目使用了教育资源中的素材</translation>
    </message>
    <message>
        <source>Экспериментальное измерение показателя преломления</source>
        <extracomment>Screen readers&apos; name of the title picture: its two lines of words as one sentence.</extracomment>
        <translation>用实验方法测量介质的折射率</translation>
    </message>
    <message>
        <source>Соломинка в стакане с водой кажется надломленной</source>
        <extracomment>Screen readers&apos; name of the photograph on the title page.</extracomment>
        <translatorcomment>The textbooks show refraction first with a chopstick or a straw in water that seems broken at the surface (看起来在水面处折断了).</translatorcomment>
        <translation>插在水杯里的吸管看起来在水面处折断了</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <extracomment>Button that shows the experiment page.</extracomment>
        <translation>实验</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <extracomment>Button that starts the desktop&apos;s calculator.</extracomment>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Заставка</source>
        <extracomment>Button that shows the title page.</extracomment>
        <translatorcomment>The button goes back to the opening page: 首页, as Chinese programs and sites name their first page.</translatorcomment>
        <translation>首页</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <extracomment>Button that closes the lab.</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Ход лучей</source>
        <extracomment>Screen readers&apos; name of the ray diagram: the paths of the incident, reflected and refracted rays.</extracomment>
        <translatorcomment>光路图: the textbooks&apos; word for a drawing of the paths of light.</translatorcomment>
        <translation>光路图</translation>
    </message>
    <message>
        <source>Ползунок угла падения</source>
        <extracomment>Screen readers&apos; name of the angle slider under the diagram. Use the word the procedure page uses for the sliders.</extracomment>
        <translation>入射角滑块</translation>
    </message>
    <message>
        <source>Угол падения, градусы</source>
        <extracomment>Screen readers&apos; name of the field that shows the angle of incidence in degrees.</extracomment>
        <translation>入射角，单位：度</translation>
    </message>
    <message>
        <source>Падающий луч     слева          справа</source>
        <extracomment>The side the light falls from: three parts split by runs of blanks. Each of the two radio buttons stands in a run of blanks: the first part must end before the first button (about 170 pixels in), the second (from the left) must begin right after the first button and end before the second one, the third (from the right) must begin right after the second button. Tune the number of blanks so that each word starts just right of its button; the fit test checks it.</extracomment>
        <translatorcomment>入射光线, the textbooks&apos; term for the incident ray; 左侧 and 右侧 say on which side of the normal it comes from.</translatorcomment>
        <translation>入射光线                  左侧             右侧</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <extracomment>Screen readers&apos; name of the verdict label while it is empty.</extracomment>
        <translation>核对结果</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n1</source>
        <translation>折射率 n1 滑块</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n2</source>
        <translation>折射率 n2 滑块</translation>
    </message>
    <message>
        <source>угол падения</source>
        <extracomment>Worksheet row, right of the field for the angle α. Lower case, as written on a lab sheet.</extracomment>
        <translatorcomment>入射角 and 折射角, the textbooks&apos; terms, measured from the normal (法线).</translatorcomment>
        <translation>入射角</translation>
    </message>
    <message>
        <source>sin</source>
        <extracomment>The sine, as written in the formula sin α; only if school books of the language write it otherwise (sen α).</extracomment>
        <translation>sin</translation>
    </message>
    <message>
        <source>угол преломления</source>
        <extracomment>Worksheet row, right of the field for the angle β.</extracomment>
        <translation>折射角</translation>
    </message>
    <message>
        <source>показатель 
преломления</source>
        <extracomment>Worksheet row, right of the field for n21 (the relative refractive index of the two media): at most two lines.</extracomment>
        <translatorcomment>相对折射率: n21 is the refractive index of the second medium relative to the first, which the textbooks call 相对折射率; 折射率 alone is a medium&apos;s own (absolute) index.</translatorcomment>
        <translation>相对折射率</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <extracomment>Screen readers&apos; name of the field that shows the expected answer after a check.</extracomment>
        <translation>正确答案</translation>
    </message>
    <message>
        <source>Проверить</source>
        <extracomment>Button that checks the student&apos;s answer; then it reads &quot;Сброс&quot; (clear), which clears the verdict. The procedure page names it: use the same word there.</extracomment>
        <translatorcomment>核对: the student compares the answer with the right one, as in 核对答案.</translatorcomment>
        <translation>核对</translation>
    </message>
    <message>
        <source>Падающий луч слева</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the left.</extracomment>
        <translation>入射光线从左侧射来</translation>
    </message>
    <message>
        <source>Падающий луч справа</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the right.</extracomment>
        <translation>入射光线从右侧射来</translation>
    </message>
    <message>
        <source>Показатель преломления верхней среды n1</source>
        <extracomment>Screen readers&apos; name of the field for the refractive index of the upper medium.</extracomment>
        <translation>上方介质的折射率 n1</translation>
    </message>
    <message>
        <source>Показатель преломления нижней среды n2</source>
        <translation>下方介质的折射率 n2</translation>
    </message>
    <message>
        <source>Угол падения α</source>
        <translation>入射角 α</translation>
    </message>
    <message>
        <source>Угол преломления β</source>
        <translation>折射角 β</translation>
    </message>
    <message>
        <source>Синус угла падения</source>
        <translation>入射角的正弦值</translation>
    </message>
    <message>
        <source>Синус угла преломления</source>
        <translation>折射角的正弦值</translation>
    </message>
    <message>
        <source>Относительный показатель преломления n21</source>
        <extracomment>Screen readers&apos; name of the worksheet field for the relative refractive index n21 = n2 / n1.</extracomment>
        <translation>相对折射率 n21</translation>
    </message>
    <message>
        <source>Сброс</source>
        <extracomment>The check button after a check: a press clears the verdict and the shown answer, nothing else (the worksheet and the sliders stay). Use a word for clearing, not one for starting over.</extracomment>
        <translatorcomment>清除: it clears the verdict and the answer shown, nothing else; not 重置 or 重新开始, which would mean starting over.</translatorcomment>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>%1: впишите число.</source>
        <extracomment>A task&apos;s check, when a worksheet field holds no number; %1 is the field&apos;s name (&quot;Угол преломления β&quot;, &quot;sin α&quot;, &quot;n21&quot;). On the line under the check button: at most three lines of 400 pixels, as all the messages of a check.</extracomment>
        <translation>%1：请填写数字。</translation>
    </message>
    <message>
        <source>%1 не тот, что на диске: измерьте снова.</source>
        <extracomment>A task&apos;s check, when an angle read off the graduated disk is not the one it shows; %1 is the angle&apos;s name (&quot;Угол падения α&quot;).</extracomment>
        <translation>%1 与刻度盘上的读数不符：请重新测量。</translation>
    </message>
    <message>
        <source>%1 не равен отношению записанных синусов: вычислите снова.</source>
        <extracomment>A task&apos;s check, when n21 is not the quotient sin α / sin β of the two sines written; %1 is &quot;n21&quot;.</extracomment>
        <translation>%1 不等于所填两个正弦之比：请重新计算。</translation>
    </message>
    <message>
        <source>%1 не синус записанного угла: вычислите снова.</source>
        <extracomment>A task&apos;s check, when a sine is not that of the angle written above it; %1 is &quot;sin α&quot; or &quot;sin β&quot;.</extracomment>
        <translation>%1 不是所填角度的正弦：请重新计算。</translation>
    </message>
    <message>
        <source>%1 дальше от опыта, чем позволяет точность углов: вычислите синусы точнее.</source>
        <extracomment>A task&apos;s check, when n21 is the quotient of the sines written but further from the experiment&apos;s than the precision of the angles read allows; %1 is &quot;n21&quot;.</extracomment>
        <translation>%1 与实验的偏差超出了角度精度所允许的范围：请更精确地计算正弦。</translation>
    </message>
    <message>
        <source>Луч падает по нормали: угла преломления нет. Поверните лампу.</source>
        <extracomment>A task&apos;s check at an angle of incidence of 0: nothing to measure.</extracomment>
        <translation>光线沿法线入射：没有折射角。请转动灯。</translation>
    </message>
    <message>
        <source>Угол преломления слишком мал, чтобы его измерить: увеличьте угол падения.</source>
        <extracomment>A task&apos;s check where the angle of refraction is too small to be read on the disk.</extracomment>
        <translation>折射角太小，无法测量：请增大入射角。</translation>
    </message>
    <message>
        <source>Луч скользит вдоль границы: угла преломления нет. Уменьшите угол падения.</source>
        <extracomment>A task&apos;s check at an angle of incidence of 90°.</extracomment>
        <translation>光线掠过界面：没有折射角。请减小入射角。</translation>
    </message>
    <message>
        <source>Предельный угол: преломлённый луч идёт вдоль границы. Измените угол падения.</source>
        <extracomment>A task&apos;s check at the limiting (critical) angle, where the refracted ray is drawn along the boundary.</extracomment>
        <translation>临界角：折射光线沿界面传播。请改变入射角。</translation>
    </message>
    <message>
        <source>Полное внутреннее отражение: преломлённого луча нет. Уменьшите угол падения.</source>
        <extracomment>A task&apos;s check in total internal reflection.</extracomment>
        <translation>全反射：没有折射光线。请减小入射角。</translation>
    </message>
    <message>
        <source>Угол падения α</source>
        <extracomment>The worksheet&apos;s first field in a task&apos;s message, at the start of a sentence.</extracomment>
        <translation>入射角 α</translation>
    </message>
    <message>
        <source>Угол преломления β</source>
        <extracomment>The worksheet&apos;s second field in a task&apos;s message, at the start of a sentence.</extracomment>
        <translation>折射角 β</translation>
    </message>
    <message>
        <source>Задание выполнено! Ваш результат: n21 = %1. Неизвестный показатель: %2 = %3.</source>
        <extracomment>A task&apos;s check that accepted the last measurement; %1 is the result, &quot;1,74 ± 0,03&quot;, %2 the unknown index&apos;s symbol (&quot;n2&quot;), %3 its value (&quot;1,735&quot;).</extracomment>
        <translation>任务完成！你的结果：n21 = %1。未知折射率：%2 = %3。</translation>
    </message>
    <message>
        <source>Измерение принято: %1 из %2.</source>
        <extracomment>A task&apos;s check that accepted a measurement; %1 of %2 measurements are accepted.</extracomment>
        <translation>测量已接受：%1 / %2。</translation>
    </message>
    <message>
        <source>Угол падения слишком близок к принятому %1°: измените его хотя бы на %2°.</source>
        <extracomment>A task&apos;s check at an angle of incidence too close to one already accepted; %1 is that angle (&quot;30,0&quot;), %2 the least difference in whole degrees (&quot;10&quot;).</extracomment>
        <translation>入射角与已接受的 %1° 太接近：请至少改变 %2°。</translation>
    </message>
    <message>
        <source>Принятые измерения сделаны при %1 = %2: верните этот показатель.</source>
        <extracomment>A task&apos;s check after the known medium&apos;s index was changed: every measurement of a task is made with the same one. %1 is its symbol (&quot;n1&quot;), %2 its value (&quot;1,00&quot;).</extracomment>
        <translation>已接受的测量是在 %1 = %2 时进行的：请恢复该折射率。</translation>
    </message>
    <message>
        <source>Задание уже выполнено: все измерения приняты.</source>
        <extracomment>A task&apos;s check after the task is done.</extracomment>
        <translation>任务已完成：所有测量均已接受。</translation>
    </message>
    <message>
        <source>Принято измерений: %1 из %2</source>
        <extracomment>The table page: %1 of the task&apos;s %2 measurements are accepted.</extracomment>
        <translation>已接受的测量：%1 / %2</translation>
    </message>
    <message>
        <source>Наклон прямой: n21 = %1</source>
        <extracomment>Under the plot: the slope of the line fitted to the points, which is the measured n21; %1 is &quot;1,74 ± 0,03&quot;.</extracomment>
        <translation>直线斜率：n21 = %1</translation>
    </message>
    <message>
        <source>Задание выполнено!</source>
        <extracomment>The table page once the task is done, first line.</extracomment>
        <translation>任务完成！</translation>
    </message>
    <message>
        <source>Ваш результат: n21 = %1</source>
        <translation>你的结果：n21 = %1</translation>
    </message>
    <message>
        <source>Неизвестный показатель: %1 = %2</source>
        <extracomment>Third line: the unknown medium&apos;s index revealed; %1 is &quot;n1&quot; or &quot;n2&quot;, %2 its value (&quot;1,735&quot;).</extracomment>
        <translation>未知折射率：%1 = %2</translation>
    </message>
    <message>
        <source>Задание %1</source>
        <extracomment>The table page&apos;s heading and the record&apos;s: %1 is the task&apos;s code (&quot;Y6Y-6XM-RE4&quot;).</extracomment>
        <translation>任务 %1</translation>
    </message>
    <message>
        <source>Ученик: %1</source>
        <extracomment>Under the heading: %1 is the student&apos;s name as the medium was drawn from it, in lower case.</extracomment>
        <translation>学生：%1</translation>
    </message>
    <message>
        <source>№</source>
        <extracomment>Head of the table&apos;s column of the measurements&apos; numbers.</extracomment>
        <translation>序号</translation>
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
        <translation>核对</translation>
    </message>
    <message>
        <source>Измерения</source>
        <extracomment>The button that shows a task&apos;s page with the table of measurements, the plot and the result, in the strip beside &quot;Калькулятор&quot;: as narrow as the other buttons.</extracomment>
        <translation>测量结果</translation>
    </message>
    <message>
        <source>Печать</source>
        <extracomment>The button on a task&apos;s table page that prints the record or saves it as PDF.</extracomment>
        <translation>打印</translation>
    </message>
    <message>
        <source>Неизвестен: его нужно измерить</source>
        <extracomment>What a screen reader says of the unknown medium&apos;s field (&quot;?&quot;) and slider in a task.</extracomment>
        <translation>未知：需要测量</translation>
    </message>
</context>
<context>
    <name>TaskMode</name>
    <message>
        <source>Замечание к проверке</source>
        <extracomment>Screen readers&apos; name of the line under the check button that says what a task&apos;s check found, while it is empty.</extracomment>
        <translation>核对说明</translation>
    </message>
    <message>
        <source>Напечатано: %1</source>
        <extracomment>In the printed record of a task: %1 is the date and time.</extracomment>
        <translation>打印时间：%1</translation>
    </message>
    <message>
        <source>Принятые измерения</source>
        <extracomment>The heading of the printed record&apos;s table of the accepted measurements.</extracomment>
        <translation>已接受的测量</translation>
    </message>
    <message>
        <source>Проверки</source>
        <extracomment>The heading of the printed record&apos;s list of every check of the session.</extracomment>
        <translation>各次核对</translation>
    </message>
</context>
<context>
    <name>TaskPage</name>
    <message>
        <source>Таблица измерений</source>
        <extracomment>Screen readers&apos; name of a task&apos;s table of the accepted measurements.</extracomment>
        <translation>测量表</translation>
    </message>
    <message>
        <source>График зависимости sin α от sin β</source>
        <extracomment>Screen readers&apos; name of a task&apos;s plot of sin α against sin β with the line fitted to the points.</extracomment>
        <translation>sin α 随 sin β 变化的图像</translation>
    </message>
</context>
<context>
    <name>TeacherPage</name>
    <message>
        <source>Задание для учеников — Измерение показателя преломления</source>
        <extracomment>The teacher&apos;s page&apos;s title, in the browser&apos;s tab and as its heading: the page where a teacher makes a task of the lab for a class. After the dash, the lab&apos;s title as on its own page.</extracomment>
        <translation>给学生的任务——测量折射率</translation>
    </message>
    <message>
        <source>В задании каждый ученик получает свою неизвестную среду и находит её показатель преломления по своим измерениям. Создайте задание, дайте ученикам ссылку на него или пакет SCORM для учебной платформы и проверьте их результаты по ключу.</source>
        <extracomment>Under the heading. &quot;Неизвестная среда&quot; is the medium whose refractive index the lab hides from the student; SCORM is the standard of learning platforms (Moodle), kept as it is.</extracomment>
        <translation>在任务中，每个学生得到自己的未知介质，并根据自己的测量求出它的折射率。创建任务，把任务链接或用于学习平台的 SCORM 包交给学生，再对照答案核对他们的结果。</translation>
    </message>
    <message>
        <source>Загрузка программы лабораторной работы…</source>
        <extracomment>While the lab&apos;s program, which answers the page&apos;s questions, is being downloaded, above a progress bar.</extracomment>
        <translation>正在加载实验程序…</translation>
    </message>
    <message>
        <source>Запуск программы лабораторной работы…</source>
        <extracomment>Replaces the text above once the program is downloaded and starts.</extracomment>
        <translation>正在启动实验程序…</translation>
    </message>
    <message>
        <source>Не удалось загрузить программу лабораторной работы. Обновите страницу, чтобы попробовать снова.</source>
        <extracomment>When the program could not be downloaded; the page does nothing without it.</extracomment>
        <translation>无法加载实验程序。请刷新页面再试。</translation>
    </message>
    <message>
        <source>Этот браузер не может запустить программу лабораторной работы: нужен WebAssembly.</source>
        <extracomment>In a browser that cannot run the program. Keep the name WebAssembly.</extracomment>
        <translation>这个浏览器无法运行实验程序：需要 WebAssembly。</translation>
    </message>
    <message>
        <source>Новое задание</source>
        <extracomment>The heading of the form that makes a new task.</extracomment>
        <translation>新任务</translation>
    </message>
    <message>
        <source>Неизвестная среда</source>
        <extracomment>Over the choice of the medium whose index the students must find: the upper or the lower one, as the lab&apos;s window shows them.</extracomment>
        <translation>未知介质</translation>
    </message>
    <message>
        <source>верхняя</source>
        <extracomment>One of the two choices under &quot;Неизвестная среда&quot;: the upper medium.</extracomment>
        <translation>上方</translation>
    </message>
    <message>
        <source>нижняя</source>
        <extracomment>The other choice: the lower medium.</extracomment>
        <translation>下方</translation>
    </message>
    <message>
        <source>Её показатель преломления</source>
        <extracomment>Over the two fields of the range the unknown medium&apos;s index is drawn from, labelled &quot;от&quot; and &quot;до&quot;.</extracomment>
        <translation>其折射率</translation>
    </message>
    <message>
        <source>от</source>
        <extracomment>The label of the range&apos;s lower end, as in &quot;от 1,30 до 2,40&quot;.</extracomment>
        <translation>从</translation>
    </message>
    <message>
        <source>до</source>
        <extracomment>The label of the range&apos;s upper end.</extracomment>
        <translation>到</translation>
    </message>
    <message>
        <source>Число измерений</source>
        <extracomment>The label of the choice of how many measurements at different angles each student makes.</extracomment>
        <translation>测量次数</translation>
    </message>
    <message>
        <source>Наименьшая разница углов падения</source>
        <extracomment>The label of the choice of the least difference between the angles of incidence of two measurements, in degrees: 5°, 10°, 15° or 20°.</extracomment>
        <translation>入射角的最小差值</translation>
    </message>
    <message>
        <source>Создать задание</source>
        <extracomment>The button that makes a new task of the settings above.</extracomment>
        <translation>创建任务</translation>
    </message>
    <message>
        <source>Создано задание %1. Неизвестна нижняя среда, её показатель преломления — от %2 до %3. Измерений: %4, углы падения — не ближе %5° друг к другу.</source>
        <extracomment>After a new task is made with the lower medium unknown; %1 is its code, %2 and %3 the range of the index, %4 the number of measurements, %5 the least difference of their angles in degrees.</extracomment>
        <translation>已创建任务 %1。下方介质未知，其折射率在 %2 到 %3 之间。测量次数：%4，各次入射角相差至少 %5°。</translation>
    </message>
    <message>
        <source>Создано задание %1. Неизвестна верхняя среда, её показатель преломления — от %2 до %3. Измерений: %4, углы падения — не ближе %5° друг к другу.</source>
        <extracomment>The same with the upper medium unknown.</extracomment>
        <translation>已创建任务 %1。上方介质未知，其折射率在 %2 到 %3 之间。测量次数：%4，各次入射角相差至少 %5°。</translation>
    </message>
    <message>
        <source>Ссылка и пакет для учеников</source>
        <extracomment>The heading of the part that gives the students the task: a link and a SCORM package.</extracomment>
        <translation>给学生的链接和包</translation>
    </message>
    <message>
        <source>Код задания</source>
        <extracomment>The label of the field with the task&apos;s code.</extracomment>
        <translation>任务代码</translation>
    </message>
    <message>
        <source>Здесь появляется код нового задания; можно вписать и код задания, созданного раньше.</source>
        <extracomment>Under the field with the task&apos;s code.</extracomment>
        <translation>新任务的代码显示在这里；也可以输入以前创建的任务的代码。</translation>
    </message>
    <message>
        <source>Язык лабораторной работы</source>
        <extracomment>The label of the choice of the language the lab speaks to the students of the task.</extracomment>
        <translation>实验的语言</translation>
    </message>
    <message>
        <source>язык браузера ученика</source>
        <extracomment>The first choice of that language: the lab speaks each student&apos;s browser&apos;s language.</extracomment>
        <translation>学生浏览器的语言</translation>
    </message>
    <message>
        <source>Русский</source>
        <extracomment>The name of this language in itself, as the choice of the lab&apos;s language lists it: &quot;English&quot;, &quot;Deutsch&quot;, &quot;中文（简体）&quot;.</extracomment>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Получить ссылку</source>
        <extracomment>The button that shows the students&apos; link to the task.</extracomment>
        <translation>获取链接</translation>
    </message>
    <message>
        <source>Ссылка для учеников</source>
        <extracomment>The label of the field with the link to the lab&apos;s page in the task, for the students.</extracomment>
        <translation>给学生的链接</translation>
    </message>
    <message>
        <source>Копировать</source>
        <extracomment>The button beside the link that copies it.</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ссылка скопирована.</source>
        <extracomment>Said once the link is copied.</extracomment>
        <translation>链接已复制。</translation>
    </message>
    <message>
        <source>Собрать пакет SCORM 1.2</source>
        <extracomment>The button that makes the SCORM 1.2 package of the task for a learning platform.</extracomment>
        <translation>生成 SCORM 1.2 包</translation>
    </message>
    <message>
        <source>Сборка пакета…</source>
        <extracomment>While the package is being made, which takes a few seconds.</extracomment>
        <translation>正在生成包…</translation>
    </message>
    <message>
        <source>Пакет задания %1 собран.</source>
        <extracomment>Said once the package is made, before the link that downloads it; %1 is the task&apos;s code.</extracomment>
        <translation>任务 %1 的包已生成。</translation>
    </message>
    <message>
        <source>Скачать пакет (%1 МБ)</source>
        <extracomment>The link that downloads the package; %1 is its size in megabytes, with one decimal.</extracomment>
        <translation>下载包（%1 MB）</translation>
    </message>
    <message>
        <source>Не удалось собрать пакет. Проверьте соединение с сервером и попробуйте снова.</source>
        <extracomment>When the package could not be made: its files could not be downloaded.</extracomment>
        <translation>无法生成包。请检查与服务器的连接后再试。</translation>
    </message>
    <message>
        <source>%1, задание %2</source>
        <extracomment>The title of the package&apos;s activity as the learning platform lists it; %1 is the lab&apos;s title in the language chosen for the lab, %2 the task&apos;s code.</extracomment>
        <translation>%1，任务 %2</translation>
    </message>
    <message>
        <source>Ключ</source>
        <extracomment>The heading of the part that gives each student&apos;s unknown index, to check their work by.</extracomment>
        <translation>答案</translation>
    </message>
    <message>
        <source>Для каждого ученика — показатель преломления его неизвестной среды и n21, который лабораторная работа ожидает, пока показатель известной среды стоит в начале её шкалы: по ним запись ученика можно проверить вручную.</source>
        <extracomment>Under the heading &quot;Ключ&quot;. n21 is the relative refractive index the student finds.</extracomment>
        <translation>每个学生的未知介质的折射率，以及已知介质的折射率位于其刻度起点时实验所期望的 n21：据此可以手工核对学生的记录。</translation>
    </message>
    <message>
        <source>Ученики указаны</source>
        <extracomment>Over the choice of how the students are named below.</extracomment>
        <translation>学生的标识方式</translation>
    </message>
    <message>
        <source>именами, как они вписывают их в лабораторной работе</source>
        <extracomment>The first choice: by the names they type into the lab.</extracomment>
        <translation>按他们在实验中输入的姓名</translation>
    </message>
    <message>
        <source>идентификаторами на учебной платформе</source>
        <extracomment>The second choice: by their identities on the learning platform (a user name or number), which the lab takes from a platform that started it.</extracomment>
        <translation>按他们在学习平台上的标识</translation>
    </message>
    <message>
        <source>Ученики, по одному в строке</source>
        <extracomment>The label of the field listing the students.</extracomment>
        <translation>学生，每行一个</translation>
    </message>
    <message>
        <source>Показать ключ</source>
        <extracomment>The button that shows the key for the students listed.</extracomment>
        <translation>显示答案</translation>
    </message>
    <message>
        <source>Ученик</source>
        <extracomment>The heading of the key&apos;s column of the students, as the lab reads their names.</extracomment>
        <translation>学生</translation>
    </message>
    <message>
        <source>Задание %1. Неизвестна нижняя среда (n2); n21 — при показателе верхней среды n1 = %2.</source>
        <extracomment>Over the key when the lower medium is unknown; %1 is the task&apos;s code, %2 the upper medium&apos;s index at the start of its scale (1,00). n1, n2 and n21 stay as they are.</extracomment>
        <translation>任务 %1。下方介质未知（n2）；n21 为上方介质的折射率 n1 = %2 时的值。</translation>
    </message>
    <message>
        <source>Задание %1. Неизвестна верхняя среда (n1); n21 — при показателе нижней среды n2 = %2.</source>
        <extracomment>The same when the upper medium is unknown; %2 is the lower medium&apos;s index.</extracomment>
        <translation>任务 %1。上方介质未知（n1）；n21 为下方介质的折射率 n2 = %2 时的值。</translation>
    </message>
    <message>
        <source>Впишите хотя бы одного ученика.</source>
        <extracomment>When the key is asked for without a student listed.</extracomment>
        <translation>请至少填写一个学生。</translation>
    </message>
    <message>
        <source>нет имени, или оно слишком длинное</source>
        <extracomment>In the key&apos;s row of a student whose line leaves no name, or is too long.</extracomment>
        <translation>没有姓名，或姓名太长</translation>
    </message>
    <message>
        <source>Диапазон задаётся двумя показателями преломления, не больше чем с двумя знаками после запятой, например %1 и %2.</source>
        <extracomment>Refusing a range that is not two numbers; %1 and %2 are the default range&apos;s ends, as the language writes them (1,30 and 2,40).</extracomment>
        <translation>范围由两个折射率给出，小数点后最多两位，例如 %1 和 %2。</translation>
    </message>
    <message>
        <source>Диапазон должен лежать на шкале показателя преломления, от 1,00 до 2,50.</source>
        <extracomment>Refusing a range beyond the lab&apos;s index scale, which runs from 1,00 to 2,50: write them with the language&apos;s decimal sign.</extracomment>
        <translation>范围必须在折射率的刻度之内，即 1.00 到 2.50。</translation>
    </message>
    <message>
        <source>Начало диапазона должно быть меньше его конца.</source>
        <extracomment>Refusing a range whose lower end is not below its upper end.</extracomment>
        <translation>范围的起点必须小于终点。</translation>
    </message>
    <message>
        <source>Столько измерений не уместится: их углы падения с такой наименьшей разницей должны лежать между 5° и 85°.</source>
        <extracomment>Refusing a number of measurements whose angles, at the least difference chosen, do not fit between 5° and 85°.</extracomment>
        <translation>放不下这么多次测量：按这个最小差值，各次入射角必须都在 5° 到 85° 之间。</translation>
    </message>
    <message>
        <source>Это не код задания: в нём есть знак, которого в кодах нет.</source>
        <extracomment>Refusing a task code with a character no code has.</extracomment>
        <translation>这不是任务代码：其中有代码中没有的字符。</translation>
    </message>
    <message>
        <source>Это не код задания: в нём должно быть 9 букв и цифр.</source>
        <extracomment>Refusing a task code of another length.</extracomment>
        <translation>这不是任务代码：代码应有 9 个字母和数字。</translation>
    </message>
    <message>
        <source>Этот код задания не сходится: видимо, в нём опечатка.</source>
        <extracomment>Refusing a task code whose check character does not fit: a typing slip.</extracomment>
        <translation>这个任务代码校验不符：可能有输入错误。</translation>
    </message>
    <message>
        <source>Это не код задания этой версии лабораторной работы.</source>
        <extracomment>Refusing a task code of the right form that stands for no task of this version.</extracomment>
        <translation>这不是本版本实验的任务代码。</translation>
    </message>
    <message>
        <source>Программа лабораторной работы не ответила на вопрос страницы (%1).</source>
        <extracomment>When the program gave the page no answer it could read; %1 says what it gave, for a report of the fault.</extracomment>
        <translation>实验程序没有回答页面的问题（%1）。</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>верно!</source>
        <extracomment>The verdict on a right answer, in green left of the check button: at most about 125 pixels of the bold italic font, as a teacher marks it.</extracomment>
        <translatorcomment>正确！ and 错误！, as a teacher marks an answer; Chinese has no italics, so the lab sets them upright and bold.</translatorcomment>
        <translation>正确！</translation>
    </message>
    <message>
        <source>неверно!</source>
        <extracomment>The verdict on a wrong answer, in red; the same room as the right one&apos;s.</extracomment>
        <translation>错误！</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Измерение показателя преломления</source>
        <extracomment>The page&apos;s title, in the browser&apos;s tab and window title and for bookmarks: the lab&apos;s name, as on its title page; also the name of the page installed as an app.</extracomment>
        <translation>测量折射率</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <extracomment>Over the window&apos;s place while the program is being downloaded, above a progress bar.</extracomment>
        <translation>正在加载实验…</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <extracomment>Replaces the text above once the program is downloaded and starts, which takes a few seconds.</extracomment>
        <translation>正在启动实验…</translation>
    </message>
    <message>
        <source>Этот браузер не может показать лабораторную работу: нужны WebAssembly и WebGL.</source>
        <extracomment>Instead of the lab in a browser that cannot run it. Keep the names WebAssembly and WebGL.</extracomment>
        <translation>这个浏览器无法显示本实验：需要 WebAssembly 和 WebGL。</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки.</source>
        <extracomment>Instead of the window after the program stopped on an error, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>实验因出错而停止了。</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу.</source>
        <extracomment>Instead of the window when the program could not be downloaded, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>无法加载实验。</translation>
    </message>
    <message>
        <source>Работа завершена.</source>
        <extracomment>Instead of the window after the student closed it with &quot;Закрыть&quot; (a page cannot close its browser tab), above the link &quot;Начать заново&quot;.</extracomment>
        <translation>实验已结束。</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <extracomment>A link under the texts above that loads the page again, starting the lab anew.</extracomment>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Результат</source>
        <extracomment>The button below the window, shown after the first check, that opens the record of the student&apos;s work to print or save; also the record&apos;s subheading.</extracomment>
        <translation>结果</translation>
    </message>
    <message>
        <source>Условия опыта</source>
        <extracomment>The record&apos;s heading over the experiment&apos;s settings: the side the light falls from, the angle and the two refractive indices.</extracomment>
        <translation>实验条件</translation>
    </message>
    <message>
        <source>Измерения</source>
        <extracomment>The record&apos;s heading over the five worksheet values as the student typed them.</extracomment>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Печать</source>
        <extracomment>The record&apos;s button that opens the browser&apos;s print dialog, which also saves the record as a PDF.</extracomment>
        <translation>打印</translation>
    </message>
    <message>
        <source>Вернуться к работе</source>
        <extracomment>The record&apos;s button that closes it and goes back to the lab&apos;s window.</extracomment>
        <translation>返回实验</translation>
    </message>
    <message>
        <source>Платформа открыла эту попытку только для просмотра: ответы, проверенные сейчас, не засчитываются. Чтобы их засчитали, начните новую попытку.</source>
        <extracomment>Below the window when the learning platform (Moodle) opened a finished attempt again for review, or without a grade: the answers the student checks now count for nothing. &quot;Попытка&quot; is the platform&apos;s attempt, as Moodle calls it; &quot;начните новую попытку&quot; names what the student chooses in the platform.</extracomment>
        <translation>平台仅以查看方式打开了这次尝试：现在核对的答案不计入成绩。要计入成绩，请开始新的尝试。</translation>
    </message>
    <message>
        <source>Платформа завершила этот сеанс и больше не записывает ответы. Чтобы их записали, закройте задание и откройте его снова.</source>
        <extracomment>Below the window when the learning platform no longer takes the lab&apos;s results, as after &quot;Закрыть&quot; and a reload of the page: the student must close the platform&apos;s activity and open it again.</extracomment>
        <translation>平台已结束本次会话，不再记录答案。要记录答案，请关闭该活动后重新打开。</translation>
    </message>
    <message>
        <source>Для лабораторной работы в браузере должен быть включён JavaScript.</source>
        <extracomment>Instead of the lab in a browser that runs no JavaScript. The page then cannot tell which language to speak and shows this text in every language, each in a line of its own.</extracomment>
        <translation>本实验需要在浏览器中启用 JavaScript。</translation>
    </message>
    <message>
        <source>Преломление</source>
        <extracomment>The name under the icon of the page installed as an app, where the title above is too long: one word of at most 12 letters.</extracomment>
        <translation>折射</translation>
    </message>
    <message>
        <source>Дата и время: %1</source>
        <extracomment>In the record, the date and time of the last check, %1, after their label. Punctuate the label as the language does: a no-break space before the colon in French, the full-width colon and no space after it in Chinese.</extracomment>
        <translatorcomment>The full-width colon, with no space after it.</translatorcomment>
        <translation>日期和时间：%1</translation>
    </message>
</context>
</TS>
