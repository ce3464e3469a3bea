<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>refraction: языка «%1» в лабораторной работе нет; есть %2
</source>
        <extracomment>On standard error for --language with a code of a language the lab does not speak; %1 is that code as typed, %2 the list of the codes it knows.</extracomment>
        <translation>refraction: el idioma «%1» no está disponible; hay %2
</translation>
    </message>
    <message>
        <source>refraction: после --language нужен код языка: %1
</source>
        <extracomment>On standard error for --language at the end of the command line, without a code; %1 is the list of the codes.</extracomment>
        <translation>refraction: --language necesita un código de idioma: %1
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
        <translatorcomment>The descriptions stand two columns further right than in Russian, for CÓDIGO.</translatorcomment>
        <translation>Uso: refraction [OPCIÓN…]
Práctica de laboratorio virtual «Medición del índice de refracción».

  -h, --help             mostrar esta ayuda y salir
      --version          mostrar la versión del programa y salir
      --language CÓDIGO  idioma de la ventana, uno de: %1;
                         sin esta opción, el idioma del sistema si está entre
                         ellos; si no, el ruso

Trabajo con una tarea del profesor:
      --task CÓDIGO      empezar el trabajo con la tarea de este código
      --student NOMBRE   nombre del alumno, que decide el medio desconocido
      --student-id ID    lo mismo con la identidad del alumno en una plataforma
                         educativa

Para el profesor:
      --new-task         mostrar el código de una tarea nueva y salir; ajustes:
        --unknown upper|lower  el medio desconocido, el superior o el inferior;
                               por defecto, el inferior
        --range DESDE-HASTA    intervalo de su índice de refracción;
                               por defecto, %2
        --measurements N       número de mediciones, de 1 a 9; por defecto, 3
        --separation D         menor diferencia entre los ángulos de incidencia
                               en grados: 5, 10, 15 o 20; por defecto, 10
      --task CÓDIGO --key NOMBRE
                         mostrar el índice desconocido del alumno y el n21
                         esperado, y salir
      --key-id ID        lo mismo con la identidad en una plataforma educativa
      --json             mostrar respuestas y rechazos en una línea de JSON

También entiende las opciones comunes de los programas Qt, como -platform
NOMBRE y -style NOMBRE.
</translation>
    </message>
    <message>
        <source>refraction: параметра «%1» нет
</source>
        <extracomment>On standard error, followed by the usage, for an argument the lab does not know; %1 is the argument as given.</extracomment>
        <translation>refraction: no existe la opción «%1»
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно значение
</source>
        <extracomment>On standard error for an option at the end of the command line without its value; %1 is the option.</extracomment>
        <translation>refraction: %1 necesita un valor
</translation>
    </message>
    <message>
        <source>refraction: %1 действует только вместе с %2
</source>
        <extracomment>On standard error for an option given without the one it belongs to; %1 is the option, %2 the one it needs (--key without --task, --range without --new-task).</extracomment>
        <translation>refraction: %1 solo vale junto con %2
</translation>
    </message>
    <message>
        <source>refraction: после --unknown нужно upper (верхняя среда) или lower (нижняя), а не «%1»
</source>
        <extracomment>On standard error for --unknown with another value; %1 is the value. Keep upper and lower as they are: they are what the option takes.</extracomment>
        <translation>refraction: --unknown admite upper (medio superior) o lower (inferior), no «%1»
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не диапазон показателей преломления вида %2
</source>
        <extracomment>On standard error for --range with a value that is no range; %1 is the value, %2 an example as the language writes it (1,30-2,40).</extracomment>
        <translation>refraction: «%1» no es un intervalo de índices de refracción como %2
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не целое число для %2
</source>
        <extracomment>On standard error for --measurements or --separation with a value that is no whole number; %1 is the value, %2 the option.</extracomment>
        <translation>refraction: «%1» no es un número entero para %2
</translation>
    </message>
    <message>
        <source>refraction: после %1 нужно имя или идентификатор ученика, не длиннее %2 знаков
</source>
        <extracomment>On standard error for --student, --student-id, --key or --key-id with a value that leaves no name, or is too long; %1 is the option, %2 the most characters allowed.</extracomment>
        <translation>refraction: %1 necesita el nombre o la identidad de un alumno, de %2 caracteres como máximo
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: знака «%2» в кодах нет, они пишутся знаками %3
</source>
        <extracomment>On standard error for a task code with a character no code has; %1 is the code as given, %2 that character, %3 the characters codes are written with.</extracomment>
        <translation>refraction: «%1» no es un código de tarea: los códigos no tienen «%2», se escriben con %3
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: в нём должно быть 9 букв и цифр
</source>
        <extracomment>On standard error for a task code of another length; %1 is the code as given.</extracomment>
        <translation>refraction: «%1» no es un código de tarea: un código tiene 9 letras y cifras
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания: он не сходится, видимо, в нём опечатка
</source>
        <extracomment>On standard error for a task code whose check character does not fit, a typing slip; %1 is the code as given.</extracomment>
        <translation>refraction: «%1» no es un código de tarea: no cuadra, probablemente por una errata
</translation>
    </message>
    <message>
        <source>refraction: «%1» — не код задания этой версии лабораторной работы
</source>
        <extracomment>On standard error for a task code of a right form that stands for no task this version knows (a slip the check could not catch, or a code of a later version); %1 is the code as given.</extracomment>
        <translation>refraction: «%1» no es un código de tarea de esta versión de la práctica
</translation>
    </message>
    <message>
        <source>refraction: диапазон показателей преломления должен лежать на шкале, от %1 до %2
</source>
        <extracomment>On standard error for a range of indices beyond the slider&apos;s; %1 and %2 are the slider&apos;s ends (1,00 and 2,50).</extracomment>
        <translation>refraction: el intervalo de índices de refracción debe estar en la escala, de %1 a %2
</translation>
    </message>
    <message>
        <source>refraction: в диапазоне показателей преломления начало должно быть меньше конца
</source>
        <extracomment>On standard error for a range of indices whose low end is not below its high end.</extracomment>
        <translation>refraction: en el intervalo de índices de refracción, el inicio debe ser menor que el final
</translation>
    </message>
    <message>
        <source>refraction: измерений может быть от 1 до %1, и их углы падения с наименьшей разницей
между ними должны уместиться между 5° и 85°
</source>
        <extracomment>On standard error for a number of measurements that cannot be made; %1 is the most (9). The more measurements, the less room their angles of incidence have between 5° and 85°.</extracomment>
        <translation>refraction: puede haber de 1 a %1 mediciones, y sus ángulos de incidencia, con la
menor diferencia entre ellos, deben caber entre 5° y 85°
</translation>
    </message>
    <message>
        <source>refraction: наименьшая разница углов может быть 5°, 10°, 15° или 20°, а не %1°
</source>
        <extracomment>On standard error for --separation with a value not offered; %1 is the value.</extracomment>
        <translation>refraction: la menor diferencia de los ángulos puede ser 5°, 10°, 15° o 20°, no %1°
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна нижняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The answer to --new-task when the lower medium is unknown; %1 is the code, %2 and %3 the range of its index, %4 the number of measurements, %5 the least difference of their angles in degrees.</extracomment>
        <translation>Código de la tarea: %1
El medio inferior es desconocido; su índice de refracción está entre %2 y %3.
Mediciones: %4, con ángulos de incidencia separados al menos %5°.
</translation>
    </message>
    <message>
        <source>Код задания: %1
Неизвестна верхняя среда, её показатель преломления — от %2 до %3.
Измерений: %4, углы падения — не ближе %5° друг к другу.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>Código de la tarea: %1
El medio superior es desconocido; su índice de refracción está entre %2 y %3.
Mediciones: %4, con ángulos de incidencia separados al menos %5°.
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна нижняя среда, её показатель преломления n2 = %3.
При показателе верхней среды n1 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The answer to --key when the lower medium is unknown; %1 is the task&apos;s code, %2 the student&apos;s name as the lab reads it, %3 the unknown index, %4 the known medium&apos;s index at its slider&apos;s start (1,00), %5 the n21 the lab then expects.</extracomment>
        <translation>Tarea %1, alumno «%2».
El medio inferior es desconocido; su índice de refracción es n2 = %3.
Con el índice del medio superior n1 = %4 (inicio de su escala), n21 = %5.
</translation>
    </message>
    <message>
        <source>Задание %1, ученик «%2».
Неизвестна верхняя среда, её показатель преломления n1 = %3.
При показателе нижней среды n2 = %4 (начало её шкалы) n21 = %5.
</source>
        <extracomment>The same when the upper medium is unknown.</extracomment>
        <translation>Tarea %1, alumno «%2».
El medio superior es desconocido; su índice de refracción es n1 = %3.
Con el índice del medio inferior n2 = %4 (inicio de su escala), n21 = %5.
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>  Измерение показателя преломления</source>
        <extracomment>The window title: keep the two leading blanks.</extracomment>
        <translation>  Medición del índice de refracción</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <extracomment>Button and title of the page with the written procedure of the lab work. The buttons are narrow: about 110 pixels of text.</extracomment>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <extracomment>Title page, over the title picture. The kind of school work: a practical the students carry out themselves, in the word the schools of the language use.</extracomment>
        <translatorcomment>Práctica de laboratorio: the school practical, as Spanish curricula call it.</translatorcomment>
        <translation>Práctica de laboratorio</translation>
    </message>
    <message>
        <source>В проекте использован  материал образовательных ресурсов</source>
        <extracomment>Title page credit line, under the picture frame. Its right end stays 10 pixels from the window edge; it may grow leftwards. The two blanks after the third word are the layout&apos;s own; a translation writes one.</extracomment>
        <translation>El proyecto utiliza materiales de recursos educativos</translation>
    </message>
    <message>
        <source>Экспериментальное измерение показателя преломления</source>
        <extracomment>Screen readers&apos; name of the title picture: its two lines of words as one sentence.</extracomment>
        <translation>Medición experimental del índice de refracción</translation>
    </message>
    <message>
        <source>Соломинка в стакане с водой кажется надломленной</source>
        <extracomment>Screen readers&apos; name of the photograph on the title page.</extracomment>
        <translatorcomment>Pajita, the word of Spain, as the rest of the texts (the decimal comma, Comprobar).</translatorcomment>
        <translation>Una pajita en un vaso de agua parece quebrada</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <extracomment>Button that shows the experiment page.</extracomment>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <extracomment>Button that starts the desktop&apos;s calculator.</extracomment>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Заставка</source>
        <extracomment>Button that shows the title page.</extracomment>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <extracomment>Button that closes the lab.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ход лучей</source>
        <extracomment>Screen readers&apos; name of the ray diagram: the paths of the incident, reflected and refracted rays.</extracomment>
        <translation>Trayectoria de los rayos</translation>
    </message>
    <message>
        <source>Ползунок угла падения</source>
        <extracomment>Screen readers&apos; name of the angle slider under the diagram. Use the word the procedure page uses for the sliders.</extracomment>
        <translation>Cursor del ángulo de incidencia</translation>
    </message>
    <message>
        <source>Угол падения, градусы</source>
        <extracomment>Screen readers&apos; name of the field that shows the angle of incidence in degrees.</extracomment>
        <translation>Ángulo de incidencia, en grados</translation>
    </message>
    <message>
        <source>Падающий луч     слева          справа</source>
        <extracomment>The side the light falls from: three parts split by runs of blanks. Each of the two radio buttons stands in a run of blanks: the first part must end before the first button (about 170 pixels in), the second (from the left) must begin right after the first button and end before the second one, the third (from the right) must begin right after the second button. Tune the number of blanks so that each word starts just right of its button; the fit test checks it.</extracomment>
        <translation>Rayo incidente      izquierda     derecha</translation>
    </message>
    <message>
        <source>Результат проверки</source>
        <extracomment>Screen readers&apos; name of the verdict label while it is empty.</extracomment>
        <translation>Resultado de la comprobación</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n1</source>
        <translation>Cursor del índice de refracción n1</translation>
    </message>
    <message>
        <source>Ползунок показателя преломления n2</source>
        <translation>Cursor del índice de refracción n2</translation>
    </message>
    <message>
        <source>угол падения</source>
        <extracomment>Worksheet row, right of the field for the angle α. Lower case, as written on a lab sheet.</extracomment>
        <translation>ángulo de incidencia</translation>
    </message>
    <message>
        <source>sin</source>
        <extracomment>The sine, as written in the formula sin α; only if school books of the language write it otherwise (sen α).</extracomment>
        <translatorcomment>Spanish school books write sen α for the sine.</translatorcomment>
        <translation>sen</translation>
    </message>
    <message>
        <source>угол преломления</source>
        <extracomment>Worksheet row, right of the field for the angle β.</extracomment>
        <translation>ángulo de refracción</translation>
    </message>
    <message>
        <source>показатель 
преломления</source>
        <extracomment>Worksheet row, right of the field for n21 (the relative refractive index of the two media): at most two lines.</extracomment>
        <translation>índice de
refracción</translation>
    </message>
    <message>
        <source>Правильный ответ</source>
        <extracomment>Screen readers&apos; name of the field that shows the expected answer after a check.</extracomment>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Проверить</source>
        <extracomment>Button that checks the student&apos;s answer; then it reads &quot;Сброс&quot; (clear), which clears the verdict. The procedure page names it: use the same word there.</extracomment>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Падающий луч слева</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the left.</extracomment>
        <translation>Rayo incidente desde la izquierda</translation>
    </message>
    <message>
        <source>Падающий луч справа</source>
        <extracomment>Screen readers&apos; name of the radio button: the light falls from the right.</extracomment>
        <translation>Rayo incidente desde la derecha</translation>
    </message>
    <message>
        <source>Показатель преломления верхней среды n1</source>
        <extracomment>Screen readers&apos; name of the field for the refractive index of the upper medium.</extracomment>
        <translation>Índice de refracción del medio superior n1</translation>
    </message>
    <message>
        <source>Показатель преломления нижней среды n2</source>
        <translation>Índice de refracción del medio inferior n2</translation>
    </message>
    <message>
        <source>Угол падения α</source>
        <translation>Ángulo de incidencia α</translation>
    </message>
    <message>
        <source>Угол преломления β</source>
        <translation>Ángulo de refracción β</translation>
    </message>
    <message>
        <source>Синус угла падения</source>
        <translation>Seno del ángulo de incidencia</translation>
    </message>
    <message>
        <source>Синус угла преломления</source>
        <translation>Seno del ángulo de refracción</translation>
    </message>
    <message>
        <source>Относительный показатель преломления n21</source>
        <extracomment>Screen readers&apos; name of the worksheet field for the relative refractive index n21 = n2 / n1.</extracomment>
        <translation>Índice de refracción relativo n21</translation>
    </message>
    <message>
        <source>Сброс</source>
        <extracomment>The check button after a check: a press clears the verdict and the shown answer, nothing else (the worksheet and the sliders stay). Use a word for clearing, not one for starting over.</extracomment>
        <translatorcomment>Borrar: the press clears only the verdict and the answer shown; the worksheet and the sliders stay, so not Reiniciar.</translatorcomment>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>верно!</source>
        <extracomment>The verdict on a right answer, in green left of the check button: at most about 125 pixels of the bold italic font, as a teacher marks it.</extracomment>
        <translation>¡correcto!</translation>
    </message>
    <message>
        <source>неверно!</source>
        <extracomment>The verdict on a wrong answer, in red; the same room as the right one&apos;s.</extracomment>
        <translation>¡incorrecto!</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Измерение показателя преломления</source>
        <extracomment>The page&apos;s title, in the browser&apos;s tab and window title and for bookmarks: the lab&apos;s name, as on its title page; also the name of the page installed as an app.</extracomment>
        <translation>Medición del índice de refracción</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <extracomment>Over the window&apos;s place while the program is being downloaded, above a progress bar.</extracomment>
        <translation>Cargando la práctica…</translation>
    </message>
    <message>
        <source>Запуск лабораторной работы…</source>
        <extracomment>Replaces the text above once the program is downloaded and starts, which takes a few seconds.</extracomment>
        <translation>Iniciando la práctica…</translation>
    </message>
    <message>
        <source>Этот браузер не может показать лабораторную работу: нужны WebAssembly и WebGL.</source>
        <extracomment>Instead of the lab in a browser that cannot run it. Keep the names WebAssembly and WebGL.</extracomment>
        <translation>Este navegador no puede mostrar la práctica: necesita WebAssembly y WebGL.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки.</source>
        <extracomment>Instead of the window after the program stopped on an error, above the link &quot;Начать заново&quot;.</extracomment>
        <translatorcomment>Se ha detenido, the perfect of something that has just happened, as Spain uses it (Wikilengua, Pretérito perfecto de indicativo: un hecho que se acaba de verificar en el momento en que hablamos), like La práctica ha terminado.</translatorcomment>
        <translation>La práctica se ha detenido por un error.</translation>
    </message>
    <message>
        <source>Не удалось загрузить лабораторную работу.</source>
        <extracomment>Instead of the window when the program could not be downloaded, above the link &quot;Начать заново&quot;.</extracomment>
        <translation>No se pudo cargar la práctica.</translation>
    </message>
    <message>
        <source>Работа завершена.</source>
        <extracomment>Instead of the window after the student closed it with &quot;Закрыть&quot; (a page cannot close its browser tab), above the link &quot;Начать заново&quot;.</extracomment>
        <translation>La práctica ha terminado.</translation>
    </message>
    <message>
        <source>Начать заново</source>
        <extracomment>A link under the texts above that loads the page again, starting the lab anew.</extracomment>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Результат</source>
        <extracomment>The button below the window, shown after the first check, that opens the record of the student&apos;s work to print or save; also the record&apos;s subheading.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Условия опыта</source>
        <extracomment>The record&apos;s heading over the experiment&apos;s settings: the side the light falls from, the angle and the two refractive indices.</extracomment>
        <translation>Condiciones del experimento</translation>
    </message>
    <message>
        <source>Измерения</source>
        <extracomment>The record&apos;s heading over the five worksheet values as the student typed them.</extracomment>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Печать</source>
        <extracomment>The record&apos;s button that opens the browser&apos;s print dialog, which also saves the record as a PDF.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Вернуться к работе</source>
        <extracomment>The record&apos;s button that closes it and goes back to the lab&apos;s window.</extracomment>
        <translation>Volver a la práctica</translation>
    </message>
    <message>
        <source>Платформа открыла эту попытку только для просмотра: ответы, проверенные сейчас, не засчитываются. Чтобы их засчитали, начните новую попытку.</source>
        <extracomment>Below the window when the learning platform (Moodle) opened a finished attempt again for review, or without a grade: the answers the student checks now count for nothing. &quot;Попытка&quot; is the platform&apos;s attempt, as Moodle calls it; &quot;начните новую попытку&quot; names what the student chooses in the platform.</extracomment>
        <translation>La plataforma abrió este intento solo para revisión: las respuestas comprobadas ahora no cuentan. Para que cuenten, hay que comenzar un nuevo intento.</translation>
    </message>
    <message>
        <source>Платформа завершила этот сеанс и больше не записывает ответы. Чтобы их записали, закройте задание и откройте его снова.</source>
        <extracomment>Below the window when the learning platform no longer takes the lab&apos;s results, as after &quot;Закрыть&quot; and a reload of the page: the student must close the platform&apos;s activity and open it again.</extracomment>
        <translation>La plataforma ha cerrado esta sesión y ya no registra las respuestas. Para que se registren, hay que cerrar la actividad y volver a abrirla.</translation>
    </message>
    <message>
        <source>Для лабораторной работы в браузере должен быть включён JavaScript.</source>
        <extracomment>Instead of the lab in a browser that runs no JavaScript. The page then cannot tell which language to speak and shows this text in every language, each in a line of its own.</extracomment>
        <translation>Para la práctica, JavaScript debe estar activado en el navegador.</translation>
    </message>
    <message>
        <source>Преломление</source>
        <extracomment>The name under the icon of the page installed as an app, where the title above is too long: one word of at most 12 letters.</extracomment>
        <translation>Refracción</translation>
    </message>
    <message>
        <source>Дата и время: %1</source>
        <extracomment>In the record, the date and time of the last check, %1, after their label. Punctuate the label as the language does: a no-break space before the colon in French, the full-width colon and no space after it in Chinese.</extracomment>
        <translation>Fecha y hora: %1</translation>
    </message>
</context>
</TS>
