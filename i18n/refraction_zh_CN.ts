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
