<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>RA</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>Catalogue Number (1-9999)</source>
        <translation>Número de catálogo (1-9999)</translation>
    </message>
    <message>
        <source>Catalogue Number (1-110)</source>
        <translation>Número de catálogo (1-110)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Nombre de lugar</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Local Horizon</source>
        <translation>Horizonte local</translation>
    </message>
    <message>
        <source>User Object</source>
        <translation>Obj. usuario</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Tracking Status </source>
        <translation>Seguimiento </translation>
    </message>
    <message>
        <source>Slew Mode</source>
        <translation>Modo despl.</translation>
    </message>
    <message>
        <source>Tracking Speed</source>
        <translation>Vel. seguimiento</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Manual Slew Indicators</source>
        <translation>Desplazamiento manual</translation>
    </message>
    <message>
        <source>This program has no web handpad.</source>
        <translation>Este programa no tiene mando web.</translation>
    </message>
</context>
<context>
    <name>hp::About</name>
    <message>
        <source>Handpad 1.0
Virtual hand controller for computerised telescope mounts.

Runs the mount&apos;s handpad on a PC: the controller&apos;s menus, status page
and entry screens appear here, and every key goes to the mount.
Connect the handpad port on the mount head to a USB port of the PC
with a USB-serial cable (230400 baud, 8N1).
The keys and screens work as on the mount&apos;s own handpad;
see the mount&apos;s user manual for its menus.</source>
        <translation>Handpad 1.0
Mando virtual para monturas de telescopio computarizadas.

Lleva el mando de la montura a un PC: los menús, la página de estado
y las pantallas de entrada del controlador aparecen aquí, y cada tecla va a la montura.
Conecte el puerto del mando en la cabeza de la montura a un puerto USB del PC
con un cable USB-serie (230400 baudios, 8N1).
Las teclas y las pantallas funcionan como en el mando de la propia montura;
consulte el manual de usuario de la montura para sus menús.</translation>
    </message>
</context>
<context>
    <name>hp::AnyLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>El puerto ya está abierto.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>El puerto está cerrado.</translation>
    </message>
</context>
<context>
    <name>hp::CommandLine</name>
    <message>
        <source>handpad: warning: an access code of %1 digits can be guessed by anyone who reaches the web handpad with about 1 chance in %2 a day (a code of %3 digits: 1 in %4)
</source>
        <translation>handpad: aviso: cualquiera que llegue al mando web puede adivinar un código de acceso de %1 cifras con una probabilidad de 1 entre %2 al día, aproximadamente (un código de %3 cifras: 1 entre %4)
</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts, as a service without a screen: it holds the port and serves the web handpad to phones.</source>
        <translation>Un mando virtual para monturas de telescopio computerizadas, como servicio sin pantalla: mantiene abierto el puerto y sirve el mando web a los móviles.</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts.</source>
        <translation>Un mando virtual para monturas de telescopio computerizadas.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a COM port such as COM3, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Abre al inicio el puerto NAME (un puerto COM como COM3, tcp://HOST:PORT o &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a device such as /dev/ttyUSB0, a /dev/serial/by-id/ path, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Abre al inicio el puerto NAME (un dispositivo como /dev/ttyUSB0, una ruta de /dev/serial/by-id/, tcp://HOST:PORT o &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Append every frame in and out to FILE.</source>
        <translation>Añade a FILE cada trama enviada y recibida.</translation>
    </message>
    <message>
        <source>Start in night vision (red on black).</source>
        <translation>Arranca con visión nocturna (rojo sobre negro).</translation>
    </message>
    <message>
        <source>Scale the whole window by FACTOR, from 0.75 to 2 (or 75% to 200%).</source>
        <translation>Escala toda la ventana según FACTOR, de 0.75 a 2 (o del 75% al 200%).</translation>
    </message>
    <message>
        <source>Speak LANGUAGE for this run: %1 (otherwise the setup view&apos;s choice, else the system&apos;s language).</source>
        <translation>Usa el idioma LANGUAGE en esta ejecución: %1 (si no, el elegido en la vista de configuración o, en su defecto, el del sistema).</translation>
    </message>
    <message>
        <source>Serve the web handpad on [HOST:]PORT (loopback unless HOST is given).</source>
        <translation>Sirve el mando web en [HOST:]PORT (solo en este ordenador si no se indica HOST).</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (a new 10-digit one each start otherwise). Other local users can see it: prefer --serve-code-file.</source>
        <translation>El código de acceso del mando web, de 6 a 64 cifras (si no, uno nuevo de 10 cifras en cada inicio). Otros usuarios locales pueden verlo: es preferible --serve-code-file.</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (otherwise a 10-digit one, kept until New code). Other local users can see it: prefer --serve-code-file.</source>
        <translation>El código de acceso del mando web, de 6 a 64 cifras (si no, uno de 10 cifras, que se conserva hasta pulsar «Nuevo cód.»). Otros usuarios locales pueden verlo: es preferible --serve-code-file.</translation>
    </message>
    <message>
        <source>Read the web handpad&apos;s access code from the first line of FILE, which only you may read.</source>
        <translation>Lee el código de acceso del mando web de la primera línea de FILE, que solo usted debe poder leer.</translation>
    </message>
    <message>
        <source>Print the access code and a QR code of the page&apos;s address with it, for the admin at this terminal.</source>
        <translation>Muestra el código de acceso y un código QR de la dirección de la página con el código incluido, para el administrador en este terminal.</translation>
    </message>
    <message>
        <source>Write a new random access code into the code file (--serve-code-file, by default %1), keeping its owner, mode 0600, and make the running service read it (systemctl reload handpad); then exit.</source>
        <translation>Escribe un nuevo código de acceso aleatorio en el archivo del código (--serve-code-file, por defecto %1), conservando su propietario, con modo 0600, y hace que el servicio en marcha lo lea (systemctl reload handpad); después sale.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--language &quot;%1&quot; is not one Handpad speaks: %2</source>
        <translation>--language «%1» no es uno de los idiomas de Handpad: %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port necesita un nombre de puerto</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--scale &quot;%1&quot; is not a factor from 0.75 to 2 (or 75% to 200%)</source>
        <translation>--scale «%1» no es un factor de 0.75 a 2 (o del 75% al 200%)</translation>
    </message>
    <message>
        <source>--new-code takes only --serve-code-file</source>
        <translation>--new-code solo admite --serve-code-file</translation>
    </message>
    <message>
        <source>--serve is needed: the web handpad is how this program is used</source>
        <translation>falta --serve: este programa se usa a través del mando web</translation>
    </message>
    <message>
        <source>--serve &quot;%1&quot; is not [HOST:]PORT with a port from 1 to 65535</source>
        <translation>--serve «%1» no es [HOST:]PORT con un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>give --serve-code or --serve-code-file, not both</source>
        <translation>indique --serve-code o --serve-code-file, no ambos</translation>
    </message>
    <message>
        <source>--serve-code needs %1 to %2 digits, and nothing else</source>
        <translation>--serve-code necesita de %1 a %2 cifras y nada más</translation>
    </message>
    <message>
        <source>--serve-code-file: %1</source>
        <translation>--serve-code-file: %1</translation>
    </message>
</context>
<context>
    <name>hp::Connection</name>
    <message>
        <source>The connection to the mount was lost: %1
The connection has been closed.</source>
        <translation>Se perdió la conexión con la montura: %1
Se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>

Handpad tries to connect again every few seconds.</source>
        <translation>

Handpad intenta volver a conectarse cada pocos segundos.</translation>
    </message>
    <message>
        <source>

Check the bridge and the network, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Compruebe el puente de red y la red; después pulse «Iniciar» en la vista de configuración.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: the cable was pulled or the adapter reset (%1).
The port has been closed.</source>
        <translation>Se perdió la conexión con la montura: se desconectó el cable o se reinició el adaptador (%1).
Se ha cerrado el puerto.</translation>
    </message>
    <message>
        <source>

Handpad reconnects by itself when the device comes back.</source>
        <translation>

Handpad se volverá a conectar automáticamente cuando el dispositivo vuelva a estar disponible.</translation>
    </message>
    <message>
        <source>

Check the cable, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Compruebe el cable y después pulse «Iniciar» en la vista de configuración.</translation>
    </message>
</context>
<context>
    <name>hp::EntryChecks</name>
    <message>
        <source>Please remove following Data Error(s)<byte value="xd"/>
</source>
        <translation>Corrija los siguientes error(es) de datos<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_h(0 - 23)<byte value="xd"/>
</source>
        <translation>RA_h(0 - 23)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_m(0 - 59)<byte value="xd"/>
</source>
        <translation>RA_m(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_s(0 - 59)<byte value="xd"/>
</source>
        <translation>RA_s(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC sign should be N or S</source>
        <translation>El signo de DEC debe ser N o S</translation>
    </message>
    <message>
        <source>DEC_d(0 - 89)<byte value="xd"/>
</source>
        <translation>DEC_g(0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_m(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC_m(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_s(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC_s(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 4 digits:  0001-9999
you show %1</source>
        <translation>Introduzca el número de catálogo<byte value="xd"/>
El número de catálogo debe tener 4 cifras:  0001-9999
ha introducido %1</translation>
    </message>
    <message>
        <source>Catalog number must be 4 digits:  0001-9999</source>
        <translation>El número de catálogo debe tener 4 cifras:  0001-9999</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 3 digits:  001-999</source>
        <translation>Introduzca el número de catálogo<byte value="xd"/>
El número de catálogo debe tener 3 cifras:  001-999</translation>
    </message>
    <message>
        <source>Catalog number must be 3 digits:  001-110</source>
        <translation>El número de catálogo debe tener 3 cifras:  001-110</translation>
    </message>
    <message>
        <source>Time Zone Time Invalid</source>
        <translation>Zona horaria no válida</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 180)<byte value="xd"/>
</source>
        <translation>Long. grad (0 - 180)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Long. min( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Long. seg(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sign should be E or W---</source>
        <translation>El signo de la longitud debe ser E o W---</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 90)<byte value="xd"/>
</source>
        <translation>Lat. grad (0 - 90)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Lat. min( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Lat. seg(0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sign should be N or S</source>
        <translation>El signo de la latitud debe ser N o S</translation>
    </message>
    <message>
        <source>Horison(0 - 89)<byte value="xd"/>
</source>
        <translation>Horizonte(0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Month<byte value="xd"/>
</source>
        <translation>Mes<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Day<byte value="xd"/>
</source>
        <translation>Día<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Febrary leap year error<byte value="xd"/>
</source>
        <translation>Error de año bisiesto en febrero<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Hour<byte value="xd"/>
</source>
        <translation>Hora<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Minuts<byte value="xd"/>
</source>
        <translation>Minutos<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Seconds<byte value="xd"/>
</source>
        <translation>Segundos<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Year<byte value="xd"/>
</source>
        <translation>Año<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA HH (0 - 23)</source>
        <translation>RA HH (0 - 23)</translation>
    </message>
    <message>
        <source>RA MM (0 - 59)</source>
        <translation>RA MM (0 - 59)</translation>
    </message>
    <message>
        <source>RA SS (0 - 59)</source>
        <translation>RA SS (0 - 59)</translation>
    </message>
    <message>
        <source>Sign should be N or S</source>
        <translation>El signo debe ser N o S</translation>
    </message>
    <message>
        <source>DEC DD (0 - 89)</source>
        <translation>DEC GG (0 - 89)</translation>
    </message>
    <message>
        <source>DEC MM (0 - 59)</source>
        <translation>DEC MM (0 - 59)</translation>
    </message>
    <message>
        <source>DEC SS (0 - 59)</source>
        <translation>DEC SS (0 - 59)</translation>
    </message>
    <message>
        <source>Sign should be E or W</source>
        <translation>El signo debe ser E o W</translation>
    </message>
    <message>
        <source>Invalid Time Zone (1 to 12</source>
        <translation>Zona horaria no válida (1 a 12</translation>
    </message>
    <message>
        <source>Select 0 or 30 min</source>
        <translation>Elija 0 o 30 min</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 179)</source>
        <translation>Long. grad (0 - 179)</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)</source>
        <translation>Long. min( 0 - 59)</translation>
    </message>
    <message>
        <source>Lon sec( 0 - 59)</source>
        <translation>Long. seg( 0 - 59)</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 89)</source>
        <translation>Lat. grad (0 - 89)</translation>
    </message>
    <message>
        <source>Lat Min (0 - 59)</source>
        <translation>Lat. min (0 - 59)</translation>
    </message>
    <message>
        <source>Lat Sec (0 - 59)</source>
        <translation>Lat. seg (0 - 59)</translation>
    </message>
    <message>
        <source>Horison(0 - 89)</source>
        <translation>Horizonte(0 - 89)</translation>
    </message>
    <message>
        <source>Year mush be 2020 or greater</source>
        <translation>El año debe ser 2020 o posterior</translation>
    </message>
    <message>
        <source>Month (1 - 12)</source>
        <translation>Mes (1 - 12)</translation>
    </message>
    <message>
        <source>Hours (0 - 23)</source>
        <translation>Horas (0 - 23)</translation>
    </message>
    <message>
        <source>Minuts (0 - 59)</source>
        <translation>Minutos (0 - 59)</translation>
    </message>
    <message>
        <source>Seconds (0 - 59)</source>
        <translation>Segundos (0 - 59)</translation>
    </message>
    <message>
        <source>Day (1 - 31)</source>
        <translation>Día (1 - 31)</translation>
    </message>
    <message>
        <source>Day (1 - 30)</source>
        <translation>Día (1 - 30)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 29)</source>
        <translation>Días de febrero (1 - 29)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 28)</source>
        <translation>Días de febrero (1 - 28)</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Name must not exceeds 10 latters.</source>
        <translation>El nombre no puede tener más de 10 caracteres.</translation>
    </message>
    <message>
        <source>Input string was not in a correct format.</source>
        <translation>El valor introducido no tiene un formato correcto.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for an Int32.</source>
        <translation>El valor es demasiado grande o demasiado pequeño para un Int32.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for a UInt32.</source>
        <translation>El valor es demasiado grande o demasiado pequeño para un UInt32.</translation>
    </message>
</context>
<context>
    <name>hp::EntryTitle</name>
    <message>
        <source>Enter Coordinates</source>
        <translation>Indicar coordenadas</translation>
    </message>
    <message>
        <source>Enter Catalogue Number</source>
        <translation>Indicar número de catálogo</translation>
    </message>
    <message>
        <source>Enter Location</source>
        <translation>Indicar lugar</translation>
    </message>
    <message>
        <source>Enter Date &amp; Time</source>
        <translation>Indicar fecha y hora</translation>
    </message>
</context>
<context>
    <name>hp::Handpad</name>
    <message>
        <source>Please Select the port first.</source>
        <translation>Seleccione primero el puerto.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>El puerto está cerrado.</translation>
    </message>
</context>
<context>
    <name>hp::HeadlessHandpad</name>
    <message>
        <source>it is printed by handpad-headless --show-code on the computer at the mount</source>
        <translation>lo muestra handpad-headless --show-code en el ordenador de la montura</translation>
    </message>
    <message>
        <source>on the computer at the mount: sudo cat %1</source>
        <translation>en el ordenador de la montura: sudo cat %1</translation>
    </message>
    <message>
        <source>Handpad is stopping: the page will connect again when it is back.</source>
        <translation>Handpad se está deteniendo: la página volverá a conectarse cuando vuelva a estar en marcha.</translation>
    </message>
</context>
<context>
    <name>hp::LinkOptionsRow</name>
    <message>
        <source>Reconnect by itself when the device comes back</source>
        <translation>Reconectar automáticamente al volver el dispositivo</translation>
    </message>
    <message>
        <source>Trace every frame to</source>
        <translation>Registrar cada trama en</translation>
    </message>
</context>
<context>
    <name>hp::LookOptions</name>
    <message>
        <source>Night vision: red on black (Ctrl+N)</source>
        <translation>Visión nocturna: rojo sobre negro (Ctrl+N)</translation>
    </message>
    <message>
        <source>Every pixel red on black, to keep your eyes dark-adapted. Ctrl+N switches it anywhere in the window.</source>
        <translation>Cada píxel en rojo sobre negro, para que la vista siga adaptada a la oscuridad. Ctrl+N la activa o desactiva desde cualquier parte de la ventana.</translation>
    </message>
    <message>
        <source>Night brightness</source>
        <translation>Brillo nocturno</translation>
    </message>
    <message>
        <source>Dims night vision further for the darkest sites.</source>
        <translation>Atenúa aún más la visión nocturna para los lugares de observación más oscuros.</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The whole window, from 75 % to 200 %.</source>
        <translation>Toda la ventana, del 75 % al 200 %.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Handpad&apos;s own words; the mount&apos;s screens stay as it sends them.</source>
        <translation>Los textos propios de Handpad; las pantallas de la montura se muestran tal como ella las envía.</translation>
    </message>
    <message>
        <source>from the next start</source>
        <translation>al reiniciar</translation>
    </message>
</context>
<context>
    <name>hp::MyForm</name>
    <message>
        <source>Handpad</source>
        <translation>Handpad</translation>
    </message>
    <message>
        <source>Setup COM Port</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>Handpad Interface</source>
        <translation>Interfaz Handpad</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Info </translation>
    </message>
    <message>
        <source>HandPad Screen</source>
        <translation>Pantalla Handpad</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Import Coordinates</source>
        <translation>Importar coordenadas</translation>
    </message>
    <message>
        <source>Enter Coordinates</source>
        <translation>Indicar coordenadas</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Initalize</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconectado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reconnected to %1</source>
        <translation>Reconectado a %1</translation>
    </message>
    <message>
        <source>Serial Port Setup</source>
        <translation>Config. puerto serie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Waiting for the mount...</source>
        <translation>Esperando a la montura...</translation>
    </message>
</context>
<context>
    <name>hp::NetworkParts</name>
    <message>
        <source>this program was built without them</source>
        <translation>este programa se compiló sin ellas</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>Handpad&apos;s network parts could not be loaded: %1.</source>
        <translation>No se pudieron cargar las partes de red de Handpad: %1.</translation>
    </message>
</context>
<context>
    <name>hp::OpenFailure</name>
    <message>
        <source>There is no device %1.

Check that the adapter is plugged in, press &quot;Refresh&quot; and choose it from the list.</source>
        <translation>No existe el dispositivo %1.

Compruebe que el adaptador está conectado, pulse «Recargar» y elíjalo en la lista.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.

Choose the adapter&apos;s port from the list (press &quot;Refresh&quot; to list the ports again).</source>
        <translation>%1 no es un dispositivo serie.

Elija en la lista el puerto del adaptador (pulse «Recargar» para volver a listar los puertos).</translation>
    </message>
    <message>
        <source>You have no permission to open %1.

Ask the administrator for access to the device, then try again.</source>
        <translation>No tiene permiso para abrir %1.

Pida al administrador acceso al dispositivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>You have no permission to open %1: it belongs to the group &quot;%2&quot;.

Join the group (sudo usermod -aG %2 $USER), log out and in again, then press &quot;Initialize&quot;.</source>
        <translation>No tiene permiso para abrir %1: pertenece al grupo «%2».

Únase al grupo (sudo usermod -aG %2 $USER), cierre la sesión, vuelva a entrar y después pulse «Iniciar».</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 está en uso por otro programa</translation>
    </message>
    <message>
        <source>.

Close the other program and press &quot;Initialize&quot; again. On Linux this is often another mount program, or a service that claims serial adapters: ModemManager, brltty or gpsd (stop it, for instance sudo systemctl stop ModemManager, or uninstall it).</source>
        <translation>.

Cierre el otro programa y vuelva a pulsar «Iniciar». En Linux suele tratarse de otro programa de control de monturas o de un servicio que se apropia de los adaptadores serie: ModemManager, brltty o gpsd (deténgalo, por ejemplo con sudo systemctl stop ModemManager, o desinstálelo).</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2

Check the cable and the adapter, then press &quot;Initialize&quot; again.</source>
        <translation>No se pudo abrir %1: %2

Compruebe el cable y el adaptador y vuelva a pulsar «Iniciar».</translation>
    </message>
</context>
<context>
    <name>hp::Page</name>
    <message>
        <source>Access code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Open the handpad</source>
        <translation>Abrir el mando</translation>
    </message>
    <message>
        <source>Enter the access code shown in Handpad&apos;s setup view.</source>
        <translation>Introduzca el código de acceso que muestra la vista de configuración de Handpad.</translation>
    </message>
    <message>
        <source>The access code is digits only, at least six.</source>
        <translation>El código de acceso solo tiene cifras, al menos seis.</translation>
    </message>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Código incorrecto. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Wrong code. Try again in %1 s.</source>
        <translation>Código incorrecto. Inténtelo de nuevo dentro de %1 s.</translation>
    </message>
    <message>
        <source>This browser is no longer admitted (a new code, or unused for 30 days): enter the access code; %1.</source>
        <translation>Este navegador ya no está admitido (un código nuevo, o 30 días sin usarlo): introduzca el código de acceso; %1.</translation>
    </message>
    <message>
        <source>Handpad has a new access code: enter it; %1.</source>
        <translation>Handpad tiene un código de acceso nuevo: introdúzcalo; %1.</translation>
    </message>
    <message>
        <source>Handpad sent this page away: enter the access code to come back.</source>
        <translation>Handpad ha expulsado esta página: introduzca el código de acceso para volver.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: trying your code again in %1 s.</source>
        <translation>Se han probado muchos códigos incorrectos en este mando, desde este dispositivo u otros: su código se vuelve a probar dentro de %1 s.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: press the button to try your code.</source>
        <translation>Se han probado muchos códigos incorrectos en este mando, desde este dispositivo u otros: pulse el botón para probar su código.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device; trying again in %1 s.</source>
        <translation>Handpad tiene abiertas todas las páginas que admite: cierre una en otro dispositivo; nuevo intento dentro de %1 s.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device, then press the button.</source>
        <translation>Handpad tiene abiertas todas las páginas que admite: cierre una en otro dispositivo y pulse el botón.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Not live: reconnecting…</source>
        <translation>Sin conexión en vivo: reconectando…</translation>
    </message>
    <message>
        <source>Connection to Handpad lost; trying again…</source>
        <translation>Se perdió la conexión con Handpad; reintentando…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up: %1</source>
        <translation>Subir: %1</translation>
    </message>
    <message>
        <source>Down: %1</source>
        <translation>Bajar: %1</translation>
    </message>
    <message>
        <source>Slew direction: %1</source>
        <translation>Dirección de desplazamiento: %1</translation>
    </message>
    <message>
        <source>at rest</source>
        <translation>en reposo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>This phone&apos;s time</source>
        <translation>Hora de este móvil</translation>
    </message>
    <message>
        <source>This phone&apos;s time zone</source>
        <translation>Zona horaria de este móvil</translation>
    </message>
    <message>
        <source>User objects</source>
        <translation>Objetos de usuario</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MB: Handpad takes user-object files up to 1 MB.</source>
        <translation>«%1» ocupa más de 1 MB: Handpad admite archivos de objetos de usuario de hasta 1 MB.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer «%1».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>This phone</source>
        <translation>Este móvil</translation>
    </message>
    <message>
        <source>Night vision: red on black</source>
        <translation>Visión nocturna: rojo sobre negro</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Night vision and brightness are kept on this phone only.</source>
        <translation>La visión nocturna y el brillo solo se guardan en este móvil.</translation>
    </message>
    <message>
        <source>This phone&apos;s language</source>
        <translation>Idioma de este móvil</translation>
    </message>
    <message>
        <source>The language is kept on this phone only.</source>
        <translation>El idioma solo se guarda en este móvil.</translation>
    </message>
    <message>
        <source>Not live: the port is closed.</source>
        <translation>Sin conexión en vivo: el puerto está cerrado.</translation>
    </message>
    <message>
        <source>Filled in with this phone&apos;s time, in its time zone %1.</source>
        <translation>Rellenado con la hora de este móvil, en su zona horaria %1.</translation>
    </message>
</context>
<context>
    <name>hp::PageActions</name>
    <message>
        <source>The list of user objects is not showing: nothing was taken.</source>
        <translation>La lista de objetos de usuario no está a la vista: no se ha tomado nada.</translation>
    </message>
    <message>
        <source>The list of user objects changed: choose the object again.</source>
        <translation>La lista de objetos de usuario ha cambiado: vuelva a elegir el objeto.</translation>
    </message>
    <message>
        <source>%1 is not in the port list: choose a port from the list.</source>
        <translation>%1 no está en la lista de puertos: elija un puerto de la lista.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB: a list of user objects is far smaller.</source>
        <translation>El archivo ocupa más de 1 MB: una lista de objetos de usuario es mucho más pequeña.</translation>
    </message>
    <message>
        <source>Another page is sending a file: try again in a moment.</source>
        <translation>Otra página está enviando un archivo: vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>A file from this page is already on its way: wait for it.</source>
        <translation>Ya se está enviando un archivo desde esta página: espere a que llegue.</translation>
    </message>
    <message>
        <source>One file every %1 s: try again in a moment.</source>
        <translation>Un archivo cada %1 s: vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>A message is showing on this page: close it first.</source>
        <translation>Hay un mensaje abierto en esta página: ciérrelo primero.</translation>
    </message>
    <message>
        <source>Too many requests from this page at once: this one was not carried out.</source>
        <translation>Demasiadas peticiones a la vez desde esta página: esta no se ha atendido.</translation>
    </message>
    <message>
        <source>The handpad&apos;s screen changed before this key arrived: it was not pressed.</source>
        <translation>La pantalla del mando cambió antes de que llegara esta tecla: no se ha pulsado.</translation>
    </message>
</context>
<context>
    <name>hp::QrCodeView</name>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>Código QR de la dirección de la página</translation>
    </message>
</context>
<context>
    <name>hp::SerialLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>El puerto ya está abierto.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>El puerto está cerrado.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>Se perdió la conexión con la montura: %1</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Se agotó el tiempo de espera de la escritura.</translation>
    </message>
</context>
<context>
    <name>hp::SimListener</name>
    <message>
        <source>The simulated mount cannot be served over TCP: this program has no network support for it.</source>
        <translation>La montura simulada no se puede servir por TCP: este programa no tiene soporte de red para ello.</translation>
    </message>
</context>
<context>
    <name>hp::SimulatedMount</name>
    <message>
        <source>A serial device is not available here: serve over TCP instead.</source>
        <translation>Aquí no hay ningún dispositivo serie disponible: sirva por TCP en su lugar.</translation>
    </message>
</context>
<context>
    <name>hp::SoftKey</name>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>hp::StatusWords</name>
    <message>
        <source>FIELD</source>
        <translation>CAMPO</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>TELESCOPE</source>
        <translation>TELESCOPIO</translation>
    </message>
    <message>
        <source>Sidereal(auto)</source>
        <translation>Sideral(auto)</translation>
    </message>
    <message>
        <source>Moon(auto)</source>
        <translation>Luna(auto)</translation>
    </message>
    <message>
        <source>Solar(auto)</source>
        <translation>Solar(auto)</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>Lunar</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Sideral</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>INACTIVO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVO</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>PASO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Sidereal (Auto)</source>
        <translation>Sideral (auto)</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Telescopio</translation>
    </message>
</context>
<context>
    <name>hp::TcpAddress</name>
    <message>
        <source>Write a network bridge as tcp://HOST:PORT, for example tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 or tcp://[fe80::1]:4001.</source>
        <translation>Escriba un puente de red como tcp://HOST:PORT, por ejemplo tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 o tcp://[fe80::1]:4001.</translation>
    </message>
    <message>
        <source>The IPv6 address has no closing bracket.</source>
        <translation>A la dirección IPv6 le falta el corchete de cierre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address.</source>
        <translation>«%1» no es una dirección IPv6.</translation>
    </message>
    <message>
        <source>The port is missing after the address.</source>
        <translation>Falta el puerto después de la dirección.</translation>
    </message>
    <message>
        <source>The port is missing after the host.</source>
        <translation>Falta el puerto después del host.</translation>
    </message>
    <message>
        <source>An IPv6 address goes in brackets: [%1]:PORT.</source>
        <translation>Una dirección IPv6 va entre corchetes: [%1]:PORT.</translation>
    </message>
    <message>
        <source>The host is missing before the port.</source>
        <translation>Falta el host antes del puerto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address.</source>
        <translation>«%1» no es un nombre de host ni una dirección.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number (%2 to 65535).</source>
        <translation>«%1» no es un número de puerto (de %2 a 65535).</translation>
    </message>
</context>
<context>
    <name>hp::TcpLink</name>
    <message>
        <source>The connection is already open.</source>
        <translation>La conexión ya está abierta.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds. Check that the bridge is switched on and on the network, that the address is right, and that no firewall blocks port %3.</source>
        <translation>%1 no respondió en %2 segundos. Compruebe que el puente de red está encendido y conectado a la red, que la dirección es correcta y que ningún cortafuegos bloquea el puerto %3.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; was not found. Check its spelling, or use the bridge&apos;s address (for example 192.168.1.20).</source>
        <translation>No se encontró el nombre «%1». Compruebe cómo está escrito o use la dirección del puente de red (por ejemplo, 192.168.1.20).</translation>
    </message>
    <message>
        <source>%1 refused the connection. Is the bridge running, and is the port right (%2)?</source>
        <translation>%1 rechazó la conexión. ¿Está en marcha el puente de red y es correcto el puerto (%2)?</translation>
    </message>
    <message>
        <source>%1 closed the connection. The bridge may be serving another program (it takes one at a time), or it was restarted.</source>
        <translation>%1 cerró la conexión. Puede que el puente de red esté atendiendo a otro programa (solo admite uno a la vez) o que se haya reiniciado.</translation>
    </message>
    <message>
        <source>The network to %1 failed (%2). Check the network between this computer and the bridge.</source>
        <translation>Falló la red hacia %1 (%2). Compruebe la red entre este ordenador y el puente de red.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The connection is closed.</source>
        <translation>La conexión está cerrada.</translation>
    </message>
    <message>
        <source>%1 took no data for %2 seconds.</source>
        <translation>%1 no aceptó datos durante %2 segundos.</translation>
    </message>
</context>
<context>
    <name>hp::TcpSimListener</name>
    <message>
        <source>The name &quot;%1&quot; was not found.</source>
        <translation>No se encontró el nombre «%1».</translation>
    </message>
</context>
<context>
    <name>hp::TraceWriter</name>
    <message>
        <source>The trace file %1 cannot be opened: %2

Handpad runs on without a trace. Choose a file in a folder you can write to.</source>
        <translation>No se puede abrir el archivo de registro %1: %2

Handpad sigue funcionando sin registro. Elija un archivo en una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
</context>
<context>
    <name>hp::UnavailableLink</name>
    <message>
        <source>This program cannot open network bridges.</source>
        <translation>Este programa no puede abrir puentes de red.</translation>
    </message>
</context>
<context>
    <name>hp::UserObjects</name>
    <message>
        <source>Input Data is not in correct format</source>
        <translation>Los datos no tienen el formato correcto</translation>
    </message>
    <message>
        <source>Name char should be 15 or less</source>
        <translation>El nombre debe tener 15 caracteres como máximo</translation>
    </message>
    <message>
        <source>Discription char should be 30 or less</source>
        <translation>La descripción debe tener 30 caracteres como máximo</translation>
    </message>
    <message>
        <source>Please select an object in the list first.</source>
        <translation>Seleccione primero un objeto de la lista.</translation>
    </message>
    <message>
        <source>The selected line is too short to hold RA and DEC.</source>
        <translation>La línea seleccionada es demasiado corta para contener la ascensión recta y la declinación.</translation>
    </message>
    <message>
        <source>... and 1 more line was not in the right format.</source>
        <translation>... y 1 línea más no tenía el formato correcto.</translation>
    </message>
    <message>
        <source>... and 1 more line of the file had something to tell.</source>
        <translation>... y 1 línea más del archivo tenía algo que señalar.</translation>
    </message>
    <message>
        <source>... and %L1 more lines were not in the right format.</source>
        <translation>... y %L1 líneas más no tenían el formato correcto.</translation>
    </message>
    <message>
        <source>... and %L1 more lines of the file had something to tell.</source>
        <translation>... y %L1 líneas más del archivo tenían algo que señalar.</translation>
    </message>
    <message>
        <source>The list takes the first %L1 objects of a file; the rest (%L2) was not taken.</source>
        <translation>La lista toma los primeros %L1 objetos de un archivo; el resto (%L2) no se tomó.</translation>
    </message>
    <message>
        <source>User-object files (User Object, on the coordinates entry) are plain text,
one object per line, with no header and no quotes:</source>
        <translation>Los archivos de objetos de usuario (Obj. usuario, en la entrada de coordenadas)
son texto simple, un objeto por línea, sin cabecera y sin comillas:</translation>
    </message>
    <message>
        <source>a name of up to 15 characters and a description of up to 30 (no commas in
either), the RA in hours, minutes and seconds, the DEC as N or S (+ or -
will do) and degrees, minutes and seconds, two digits each. For example:</source>
        <translation>un nombre de hasta 15 caracteres y una descripción de hasta 30 (ninguno con
comas), la ascensión recta en horas, minutos y segundos, la declinación como
N o S (también + o -) y grados, minutos y segundos, de dos cifras cada uno.
Por ejemplo:</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpad</name>
    <message>
        <source>The web handpad cannot listen on %1:%2: %3</source>
        <translation>El mando web no puede escuchar en %1:%2: %3</translation>
    </message>
    <message>
        <source>Too many keys at once: this one was not pressed.</source>
        <translation>Demasiadas teclas a la vez: esta no se ha pulsado.</translation>
    </message>
    <message>
        <source>it is shown in the setup view of Handpad&apos;s window</source>
        <translation>se muestra en la vista de configuración de la ventana de Handpad</translation>
    </message>
    <message>
        <source>on the computer that serves this page</source>
        <translation>en el ordenador que sirve esta página</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpadRow</name>
    <message>
        <source>Web handpad on</source>
        <translation>Mando web activo</translation>
    </message>
    <message>
        <source>PORT listens on this computer only; 0.0.0.0:PORT on the local network too.</source>
        <translation>PORT escucha solo en este ordenador; 0.0.0.0:PORT, también en la red local.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nuevo cód.</translation>
    </message>
    <message>
        <source>Replace the access code: every browser has to give the new one.</source>
        <translation>Sustituye el código de acceso: cada navegador tendrá que introducir el nuevo.</translation>
    </message>
    <message>
        <source>at</source>
        <translation>en</translation>
    </message>
    <message>
        <source>The address the QR code opens: choose one the phone can reach.</source>
        <translation>La dirección que abre el código QR: elija una a la que llegue el móvil.</translation>
    </message>
    <message>
        <source>Pages connected</source>
        <translation>Páginas conectadas</translation>
    </message>
    <message>
        <source>Send pages away</source>
        <translation>Expulsar páginas</translation>
    </message>
    <message>
        <source>Close every connected page: each has to give the access code again (the code stays the same).</source>
        <translation>Cierra todas las páginas conectadas: cada una tendrá que volver a introducir el código de acceso (el código no cambia).</translation>
    </message>
    <message>
        <source>Scan with the phone, or open</source>
        <translation>Escanee con el móvil o abra</translation>
    </message>
    <message>
        <source>No wrong codes tried.</source>
        <translation>Sin códigos erróneos.</translation>
    </message>
    <message>
        <source>Wrong codes tried: %1.</source>
        <translation>Códigos erróneos: %1.</translation>
    </message>
    <message>
        <source>Off. A phone on your network can be the handpad: give 0.0.0.0:PORT as the address to reach beyond this computer.</source>
        <translation>Desactivado. Un móvil de su red puede hacer de mando: indique 0.0.0.0:PORT como dirección para llegar más allá de este ordenador.</translation>
    </message>
    <message>
        <source>Open %1 in a browser. Access code: %2</source>
        <translation>Abra %1 en un navegador. Código de acceso: %2</translation>
    </message>
    <message>
        <source>%1  since %2</source>
        <translation>%1  desde %2</translation>
    </message>
    <message>
        <source>No page connected.</source>
        <translation>Sin páginas conectadas.</translation>
    </message>
    <message>
        <source>Pages connected: %1</source>
        <translation>Páginas conectadas: %1</translation>
    </message>
</context>
<context>
    <name>hp::Win32SerialLink</name>
    <message>
        <source>Windows error %1</source>
        <translation>Error de Windows %1</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>El puerto ya está abierto.</translation>
    </message>
    <message>
        <source>There is no port %1: check that the adapter is plugged in and its driver installed (Device Manager, Ports (COM &amp; LPT)).</source>
        <translation>No existe el puerto %1: compruebe que el adaptador está conectado y su controlador instalado (Administrador de dispositivos, Puertos (COM y LPT)).</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it there first.</source>
        <translation>%1 está en uso por otro programa: ciérrelo primero en ese programa.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 does not take 230400 baud, 8 data bits, no parity, 1 stop bit: %2</source>
        <translation>%1 no admite 230400 baudios, 8 bits de datos, sin paridad, 1 bit de parada: %2</translation>
    </message>
    <message>
        <source>the port went away (%1)</source>
        <translation>el puerto ha desaparecido (%1)</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>El puerto está cerrado.</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Se agotó el tiempo de espera de la escritura.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>Se perdió la conexión con la montura: %1</translation>
    </message>
    <message>
        <source>The line took %1 of %2 bytes.</source>
        <translation>La línea aceptó %1 de %2 bytes.</translation>
    </message>
</context>
</TS>
