<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>N° de catalogue (1-9999)</translation>
    </message>
    <message>
        <source>Catalogue Number (1-110)</source>
        <translation>N° de catalogue (1-110)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Location Name</source>
        <translation>Nom du site</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau hor.</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Local Horizon</source>
        <translation>Horizon local</translation>
    </message>
    <message>
        <source>User Object</source>
        <translation>Objet util.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Indicateurs d&apos;état</translation>
    </message>
    <message>
        <source>Tracking Status </source>
        <translation>État du suivi </translation>
    </message>
    <message>
        <source>Slew Mode</source>
        <translation>Mode dépl.</translation>
    </message>
    <message>
        <source>Tracking Speed</source>
        <translation>Vitesse de suivi</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Manual Slew Indicators</source>
        <translation>Déplacement manuel</translation>
    </message>
    <message>
        <source>This program has no web handpad.</source>
        <translation>Ce programme n&apos;a pas de raquette web.</translation>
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
Raquette virtuelle pour montures de télescope informatisées.

Fait fonctionner la raquette de la monture sur un PC&#xa0;: les menus, la page d&apos;état
et les écrans de saisie de la commande s&apos;affichent ici, chaque touche va à la monture.
Reliez la prise de raquette de la tête de monture à un port USB du PC
avec un câble USB-série (230400 bauds, 8N1).
Les touches et les écrans fonctionnent comme sur la raquette de la monture&#xa0;;
ses menus sont décrits dans le manuel de la monture.</translation>
    </message>
</context>
<context>
    <name>hp::AnyLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>Le port est déjà ouvert.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Le port est fermé.</translation>
    </message>
</context>
<context>
    <name>hp::CommandLine</name>
    <message>
        <source>handpad: warning: an access code of %1 digits can be guessed by anyone who reaches the web handpad with about 1 chance in %2 a day (a code of %3 digits: 1 in %4)
</source>
        <translation>handpad: attention&#xa0;: un code d&apos;accès de %1 chiffres peut être deviné par quiconque atteint la raquette web, avec environ 1 chance sur %2 par jour (code de %3 chiffres&#xa0;: 1 sur %4)
</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts, as a service without a screen: it holds the port and serves the web handpad to phones.</source>
        <translation>Une raquette virtuelle pour montures de télescope informatisées, sous forme de service sans écran&#xa0;: il occupe le port et sert la raquette web aux téléphones.</translation>
    </message>
    <message>
        <source>A virtual hand controller for computerised telescope mounts.</source>
        <translation>Une raquette virtuelle pour montures de télescope informatisées.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a COM port such as COM3, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Ouvre le port NAME au démarrage (un port COM comme COM3, tcp://HOST:PORT ou &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Open the port NAME at start (a device such as /dev/ttyUSB0, a /dev/serial/by-id/ path, tcp://HOST:PORT, or &quot;Simulated mount&quot;).</source>
        <translation>Ouvre le port NAME au démarrage (un périphérique comme /dev/ttyUSB0, un chemin /dev/serial/by-id/, tcp://HOST:PORT ou &quot;Simulated mount&quot;).</translation>
    </message>
    <message>
        <source>Append every frame in and out to FILE.</source>
        <translation>Ajoute à FILE chaque trame reçue et envoyée.</translation>
    </message>
    <message>
        <source>Start in night vision (red on black).</source>
        <translation>Démarre en vision nocturne (rouge sur noir).</translation>
    </message>
    <message>
        <source>Scale the whole window by FACTOR, from 0.75 to 2 (or 75% to 200%).</source>
        <translation>Met toute la fenêtre à l&apos;échelle FACTOR, de 0.75 à 2 (ou de 75% à 200%).</translation>
    </message>
    <message>
        <source>Speak LANGUAGE for this run: %1 (otherwise the setup view&apos;s choice, else the system&apos;s language).</source>
        <translation>Utilise la langue LANGUAGE pour ce lancement&#xa0;: %1 (sinon celle choisie dans la vue de configuration, à défaut celle du système).</translation>
    </message>
    <message>
        <source>Serve the web handpad on [HOST:]PORT (loopback unless HOST is given).</source>
        <translation>Sert la raquette web sur [HOST:]PORT (adresse de bouclage, sauf si HOST est indiqué).</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (a new 10-digit one each start otherwise). Other local users can see it: prefer --serve-code-file.</source>
        <translation>Le code d&apos;accès de la raquette web, de 6 à 64 chiffres (sinon, un nouveau code de 10 chiffres à chaque démarrage). Les autres utilisateurs locaux peuvent le voir&#xa0;: préférez --serve-code-file.</translation>
    </message>
    <message>
        <source>The web handpad&apos;s access code, 6 to 64 digits (otherwise a 10-digit one, kept until New code). Other local users can see it: prefer --serve-code-file.</source>
        <translation>Le code d&apos;accès de la raquette web, de 6 à 64 chiffres (sinon, un code de 10 chiffres, conservé jusqu&apos;à «&#xa0;Nouv. code&#xa0;»). Les autres utilisateurs locaux peuvent le voir&#xa0;: préférez --serve-code-file.</translation>
    </message>
    <message>
        <source>Read the web handpad&apos;s access code from the first line of FILE, which only you may read.</source>
        <translation>Lit le code d&apos;accès de la raquette web dans la première ligne de FILE, lisible par vous seul.</translation>
    </message>
    <message>
        <source>Print the access code and a QR code of the page&apos;s address with it, for the admin at this terminal.</source>
        <translation>Affiche le code d&apos;accès et un code QR de l&apos;adresse de la page avec ce code, pour l&apos;administrateur devant ce terminal.</translation>
    </message>
    <message>
        <source>Write a new random access code into the code file (--serve-code-file, by default %1), keeping its owner, mode 0600, and make the running service read it (systemctl reload handpad); then exit.</source>
        <translation>Écrit un nouveau code d&apos;accès aléatoire dans le fichier de code (--serve-code-file, par défaut %1), en gardant son propriétaire, mode 0600, et fait lire ce code au service en marche (systemctl reload handpad)&#xa0;; puis quitte.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--language &quot;%1&quot; is not one Handpad speaks: %2</source>
        <translation>--language &quot;%1&quot; n&apos;est pas une langue que parle Handpad&#xa0;: %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port attend un nom de port</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace attend un nom de fichier</translation>
    </message>
    <message>
        <source>--scale &quot;%1&quot; is not a factor from 0.75 to 2 (or 75% to 200%)</source>
        <translation>--scale &quot;%1&quot; n&apos;est pas un facteur de 0.75 à 2 (ou de 75% à 200%)</translation>
    </message>
    <message>
        <source>--new-code takes only --serve-code-file</source>
        <translation>--new-code n&apos;accepte que --serve-code-file</translation>
    </message>
    <message>
        <source>--serve is needed: the web handpad is how this program is used</source>
        <translation>--serve est requis&#xa0;: ce programme s&apos;utilise par la raquette web</translation>
    </message>
    <message>
        <source>--serve &quot;%1&quot; is not [HOST:]PORT with a port from 1 to 65535</source>
        <translation>--serve &quot;%1&quot; n&apos;est pas de la forme [HOST:]PORT avec un port de 1 à 65535</translation>
    </message>
    <message>
        <source>give --serve-code or --serve-code-file, not both</source>
        <translation>indiquez --serve-code ou --serve-code-file, pas les deux</translation>
    </message>
    <message>
        <source>--serve-code needs %1 to %2 digits, and nothing else</source>
        <translation>--serve-code attend de %1 à %2 chiffres, et rien d&apos;autre</translation>
    </message>
    <message>
        <source>--serve-code-file: %1</source>
        <translation>--serve-code-file&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>hp::Connection</name>
    <message>
        <source>The connection to the mount was lost: %1
The connection has been closed.</source>
        <translation>La connexion à la monture a été perdue&#xa0;: %1
La connexion a été fermée.</translation>
    </message>
    <message>
        <source>

Handpad tries to connect again every few seconds.</source>
        <translation>

Handpad essaie de se reconnecter toutes les quelques secondes.</translation>
    </message>
    <message>
        <source>

Check the bridge and the network, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Vérifiez le pont réseau et le réseau, puis appuyez sur «&#xa0;Initialiser&#xa0;» dans la vue de configuration («&#xa0;Config. port COM&#xa0;»).</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: the cable was pulled or the adapter reset (%1).
The port has been closed.</source>
        <translation>La connexion à la monture a été perdue&#xa0;: le câble a été débranché ou l&apos;adaptateur s&apos;est réinitialisé (%1).
Le port a été fermé.</translation>
    </message>
    <message>
        <source>

Handpad reconnects by itself when the device comes back.</source>
        <translation>

Handpad se reconnecte de lui-même quand le périphérique revient.</translation>
    </message>
    <message>
        <source>

Check the cable, then press &quot;Initialize&quot; in the setup view.</source>
        <translation>

Vérifiez le câble, puis appuyez sur «&#xa0;Initialiser&#xa0;» dans la vue de configuration («&#xa0;Config. port COM&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>hp::EntryChecks</name>
    <message>
        <source>Please remove following Data Error(s)<byte value="xd"/>
</source>
        <translation>Erreur(s) de saisie à corriger<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_h(0 - 23)<byte value="xd"/>
</source>
        <translation>RA_h (0 - 23)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_m(0 - 59)<byte value="xd"/>
</source>
        <translation>RA_m (0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>RA_s(0 - 59)<byte value="xd"/>
</source>
        <translation>RA_s (0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC sign should be N or S</source>
        <translation>Le signe DEC doit être N ou S</translation>
    </message>
    <message>
        <source>DEC_d(0 - 89)<byte value="xd"/>
</source>
        <translation>DEC_d (0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_m(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC_m (0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>DEC_s(0 - 59)<byte value="xd"/>
</source>
        <translation>DEC_s (0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 4 digits:  0001-9999
you show %1</source>
        <translation>Veuillez saisir le numéro de catalogue<byte value="xd"/>
Le numéro de catalogue doit comporter 4 chiffres&#xa0;:  0001-9999
vous avez saisi %1</translation>
    </message>
    <message>
        <source>Catalog number must be 4 digits:  0001-9999</source>
        <translation>Le numéro de catalogue doit comporter 4 chiffres&#xa0;:  0001-9999</translation>
    </message>
    <message>
        <source>Please enter catalog number<byte value="xd"/>
Catalog number must be 3 digits:  001-999</source>
        <translation>Veuillez saisir le numéro de catalogue<byte value="xd"/>
Le numéro de catalogue doit comporter 3 chiffres&#xa0;:  001-999</translation>
    </message>
    <message>
        <source>Catalog number must be 3 digits:  001-110</source>
        <translation>Le numéro de catalogue doit comporter 3 chiffres&#xa0;:  001-110</translation>
    </message>
    <message>
        <source>Time Zone Time Invalid</source>
        <translation>Fuseau horaire invalide</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 180)<byte value="xd"/>
</source>
        <translation>Long. deg (0 - 180)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Long. min ( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Long. sec (0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lon sign should be E or W---</source>
        <translation>Le signe de la longitude doit être E ou W---</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 90)<byte value="xd"/>
</source>
        <translation>Lat. deg (0 - 90)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat min( 0 - 59)<byte value="xd"/>
</source>
        <translation>Lat. min ( 0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sec(0 - 59)<byte value="xd"/>
</source>
        <translation>Lat. sec (0 - 59)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Lat sign should be N or S</source>
        <translation>Le signe de la latitude doit être N ou S</translation>
    </message>
    <message>
        <source>Horison(0 - 89)<byte value="xd"/>
</source>
        <translation>Horizon (0 - 89)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Month<byte value="xd"/>
</source>
        <translation>Mois<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Day<byte value="xd"/>
</source>
        <translation>Jour<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Febrary leap year error<byte value="xd"/>
</source>
        <translation>Erreur d&apos;année bissextile en février<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Hour<byte value="xd"/>
</source>
        <translation>Heure<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Minuts<byte value="xd"/>
</source>
        <translation>Minutes<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Seconds<byte value="xd"/>
</source>
        <translation>Secondes<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Year<byte value="xd"/>
</source>
        <translation>Année<byte value="xd"/>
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
        <translation>Le signe doit être N ou S</translation>
    </message>
    <message>
        <source>DEC DD (0 - 89)</source>
        <translation>DEC DD (0 - 89)</translation>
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
        <translation>Le signe doit être E ou W</translation>
    </message>
    <message>
        <source>Invalid Time Zone (1 to 12</source>
        <translation>Fuseau horaire invalide (1 à 12</translation>
    </message>
    <message>
        <source>Select 0 or 30 min</source>
        <translation>Choisissez 0 ou 30 min</translation>
    </message>
    <message>
        <source>Lon Deg (0 - 179)</source>
        <translation>Long. deg (0 - 179)</translation>
    </message>
    <message>
        <source>Lon min( 0 - 59)</source>
        <translation>Long. min ( 0 - 59)</translation>
    </message>
    <message>
        <source>Lon sec( 0 - 59)</source>
        <translation>Long. sec ( 0 - 59)</translation>
    </message>
    <message>
        <source>Lat Deg (0 - 89)</source>
        <translation>Lat. deg (0 - 89)</translation>
    </message>
    <message>
        <source>Lat Min (0 - 59)</source>
        <translation>Lat. min (0 - 59)</translation>
    </message>
    <message>
        <source>Lat Sec (0 - 59)</source>
        <translation>Lat. sec (0 - 59)</translation>
    </message>
    <message>
        <source>Horison(0 - 89)</source>
        <translation>Horizon (0 - 89)</translation>
    </message>
    <message>
        <source>Year mush be 2020 or greater</source>
        <translation>L&apos;année doit être 2020 ou postérieure</translation>
    </message>
    <message>
        <source>Month (1 - 12)</source>
        <translation>Mois (1 - 12)</translation>
    </message>
    <message>
        <source>Hours (0 - 23)</source>
        <translation>Heures (0 - 23)</translation>
    </message>
    <message>
        <source>Minuts (0 - 59)</source>
        <translation>Minutes (0 - 59)</translation>
    </message>
    <message>
        <source>Seconds (0 - 59)</source>
        <translation>Secondes (0 - 59)</translation>
    </message>
    <message>
        <source>Day (1 - 31)</source>
        <translation>Jour (1 - 31)</translation>
    </message>
    <message>
        <source>Day (1 - 30)</source>
        <translation>Jour (1 - 30)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 29)</source>
        <translation>Jours de février (1 - 29)</translation>
    </message>
    <message>
        <source>Febrary Days (1 - 28)</source>
        <translation>Jours de février (1 - 28)</translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation>Le nom ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Name must not exceeds 10 latters.</source>
        <translation>Le nom ne doit pas dépasser 10 caractères.</translation>
    </message>
    <message>
        <source>Input string was not in a correct format.</source>
        <translation>La saisie n&apos;a pas un format correct.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for an Int32.</source>
        <translation>La valeur est trop grande ou trop petite pour un Int32.</translation>
    </message>
    <message>
        <source>Value was either too large or too small for a UInt32.</source>
        <translation>La valeur est trop grande ou trop petite pour un UInt32.</translation>
    </message>
</context>
<context>
    <name>hp::EntryTitle</name>
    <message>
        <source>Enter Coordinates</source>
        <translation>Saisir coordonnées</translation>
    </message>
    <message>
        <source>Enter Catalogue Number</source>
        <translation>Saisir n° de catalogue</translation>
    </message>
    <message>
        <source>Enter Location</source>
        <translation>Saisir le site</translation>
    </message>
    <message>
        <source>Enter Date &amp; Time</source>
        <translation>Saisir date et heure</translation>
    </message>
</context>
<context>
    <name>hp::Handpad</name>
    <message>
        <source>Please Select the port first.</source>
        <translation>Veuillez d&apos;abord choisir le port.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Le port est fermé.</translation>
    </message>
</context>
<context>
    <name>hp::HeadlessHandpad</name>
    <message>
        <source>it is printed by handpad-headless --show-code on the computer at the mount</source>
        <translation>il est affiché par handpad-headless --show-code sur l&apos;ordinateur relié à la monture</translation>
    </message>
    <message>
        <source>on the computer at the mount: sudo cat %1</source>
        <translation>sur l&apos;ordinateur relié à la monture&#xa0;: sudo cat %1</translation>
    </message>
    <message>
        <source>Handpad is stopping: the page will connect again when it is back.</source>
        <translation>Handpad s&apos;arrête&#xa0;: la page se reconnectera à son retour.</translation>
    </message>
</context>
<context>
    <name>hp::LinkOptionsRow</name>
    <message>
        <source>Reconnect by itself when the device comes back</source>
        <translation>Reconnexion automatique au retour du périphérique</translation>
    </message>
    <message>
        <source>Trace every frame to</source>
        <translation>Tracer chaque trame dans</translation>
    </message>
</context>
<context>
    <name>hp::LookOptions</name>
    <message>
        <source>Night vision: red on black (Ctrl+N)</source>
        <translation>Vision nocturne&#xa0;: rouge sur noir (Ctrl+N)</translation>
    </message>
    <message>
        <source>Every pixel red on black, to keep your eyes dark-adapted. Ctrl+N switches it anywhere in the window.</source>
        <translation>Chaque pixel en rouge sur noir, pour garder vos yeux adaptés à l&apos;obscurité. Ctrl+N l&apos;active ou la désactive partout dans la fenêtre.</translation>
    </message>
    <message>
        <source>Night brightness</source>
        <translation>Luminosité de nuit</translation>
    </message>
    <message>
        <source>Dims night vision further for the darkest sites.</source>
        <translation>Atténue encore la vision nocturne pour les sites d&apos;observation les plus sombres.</translation>
    </message>
    <message>
        <source>Window size</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>The whole window, from 75 % to 200 %.</source>
        <translation>Toute la fenêtre, de 75 % à 200 %.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Handpad&apos;s own words; the mount&apos;s screens stay as it sends them.</source>
        <translation>Les textes propres à Handpad&#xa0;; les écrans de la monture restent tels qu&apos;elle les envoie.</translation>
    </message>
    <message>
        <source>from the next start</source>
        <translation>au prochain démarrage</translation>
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
        <translation>Config. port COM</translation>
    </message>
    <message>
        <source>Handpad Interface</source>
        <translation>Interface Handpad</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Infos </translation>
    </message>
    <message>
        <source>HandPad Screen</source>
        <translation>Écran Handpad</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Import Coordinates</source>
        <translation>Importer coordonnées</translation>
    </message>
    <message>
        <source>Enter Coordinates</source>
        <translation>Saisir coordonnées</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Initalize</source>
        <translation>Initialiser</translation>
    </message>
    <message>
        <source>Reconnected</source>
        <translation>Reconnecté</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reconnected to %1</source>
        <translation>Reconnecté à %1</translation>
    </message>
    <message>
        <source>Serial Port Setup</source>
        <translation>Config. port COM</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Waiting for the mount...</source>
        <translation>En attente de la monture...</translation>
    </message>
</context>
<context>
    <name>hp::NetworkParts</name>
    <message>
        <source>this program was built without them</source>
        <translation>ce programme a été construit sans elles</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est absent</translation>
    </message>
    <message>
        <source>Handpad&apos;s network parts could not be loaded: %1.</source>
        <translation>Les parties réseau de Handpad n&apos;ont pas pu être chargées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>hp::OpenFailure</name>
    <message>
        <source>There is no device %1.

Check that the adapter is plugged in, press &quot;Refresh&quot; and choose it from the list.</source>
        <translation>Il n&apos;y a pas de périphérique %1.

Vérifiez que l&apos;adaptateur est branché, appuyez sur «&#xa0;Détecter&#xa0;» et choisissez-le dans la liste.</translation>
    </message>
    <message>
        <source>%1 is not a serial device.

Choose the adapter&apos;s port from the list (press &quot;Refresh&quot; to list the ports again).</source>
        <translation>%1 n&apos;est pas un périphérique série.

Choisissez le port de l&apos;adaptateur dans la liste (appuyez sur «&#xa0;Détecter&#xa0;» pour lister à nouveau les ports).</translation>
    </message>
    <message>
        <source>You have no permission to open %1.

Ask the administrator for access to the device, then try again.</source>
        <translation>Vous n&apos;avez pas la permission d&apos;ouvrir %1.

Demandez à l&apos;administrateur l&apos;accès au périphérique, puis réessayez.</translation>
    </message>
    <message>
        <source>You have no permission to open %1: it belongs to the group &quot;%2&quot;.

Join the group (sudo usermod -aG %2 $USER), log out and in again, then press &quot;Initialize&quot;.</source>
        <translation>Vous n&apos;avez pas la permission d&apos;ouvrir %1&#xa0;: il appartient au groupe «&#xa0;%2&#xa0;».

Rejoignez ce groupe (sudo usermod -aG %2 $USER), fermez la session et rouvrez-la, puis appuyez sur «&#xa0;Initialiser&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>.

Close the other program and press &quot;Initialize&quot; again. On Linux this is often another mount program, or a service that claims serial adapters: ModemManager, brltty or gpsd (stop it, for instance sudo systemctl stop ModemManager, or uninstall it).</source>
        <translation>.

Fermez l&apos;autre programme et appuyez de nouveau sur «&#xa0;Initialiser&#xa0;». Sous Linux, il s&apos;agit souvent d&apos;un autre programme de pilotage de monture, ou d&apos;un service qui s&apos;empare des adaptateurs série&#xa0;: ModemManager, brltty ou gpsd (arrêtez-le, par exemple avec sudo systemctl stop ModemManager, ou désinstallez-le).</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2

Check the cable and the adapter, then press &quot;Initialize&quot; again.</source>
        <translation>%1 n&apos;a pas pu être ouvert&#xa0;: %2

Vérifiez le câble et l&apos;adaptateur, puis appuyez de nouveau sur «&#xa0;Initialiser&#xa0;».</translation>
    </message>
</context>
<context>
    <name>hp::Page</name>
    <message>
        <source>Access code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Open the handpad</source>
        <translation>Ouvrir la raquette</translation>
    </message>
    <message>
        <source>Enter the access code shown in Handpad&apos;s setup view.</source>
        <translation>Saisissez le code d&apos;accès affiché dans la vue de configuration de Handpad.</translation>
    </message>
    <message>
        <source>The access code is digits only, at least six.</source>
        <translation>Le code d&apos;accès ne contient que des chiffres, six au moins.</translation>
    </message>
    <message>
        <source>Wrong code. Try again.</source>
        <translation>Code erroné. Réessayez.</translation>
    </message>
    <message>
        <source>Wrong code. Try again in %1 s.</source>
        <translation>Code erroné. Réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>This browser is no longer admitted (a new code, or unused for 30 days): enter the access code; %1.</source>
        <translation>Ce navigateur n&apos;est plus admis (un nouveau code, ou 30 jours sans usage) : saisissez le code d&apos;accès ; %1.</translation>
    </message>
    <message>
        <source>Handpad has a new access code: enter it; %1.</source>
        <translation>Handpad a un nouveau code d&apos;accès : saisissez-le ; %1.</translation>
    </message>
    <message>
        <source>Handpad sent this page away: enter the access code to come back.</source>
        <translation>Handpad a renvoyé cette page : saisissez le code d&apos;accès pour revenir.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: trying your code again in %1 s.</source>
        <translation>De nombreux codes erronés ont été essayés sur cette raquette, depuis cet appareil ou d&apos;autres : nouvel essai de votre code dans %1 s.</translation>
    </message>
    <message>
        <source>Many wrong codes were tried on this handpad, from this device or others: press the button to try your code.</source>
        <translation>De nombreux codes erronés ont été essayés sur cette raquette, depuis cet appareil ou d&apos;autres : appuyez sur le bouton pour essayer votre code.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device; trying again in %1 s.</source>
        <translation>Handpad a autant de pages ouvertes qu&apos;il en accepte : fermez-en une sur un autre appareil ; nouvel essai dans %1 s.</translation>
    </message>
    <message>
        <source>Handpad has as many pages open as it takes: close one on another device, then press the button.</source>
        <translation>Handpad a autant de pages ouvertes qu&apos;il en accepte : fermez-en une sur un autre appareil, puis appuyez sur le bouton.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Not live: reconnecting…</source>
        <translation>Pas à jour : reconnexion…</translation>
    </message>
    <message>
        <source>Connection to Handpad lost; trying again…</source>
        <translation>Connexion à Handpad perdue ; nouvel essai…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up: %1</source>
        <translation>Plus : %1</translation>
    </message>
    <message>
        <source>Down: %1</source>
        <translation>Moins : %1</translation>
    </message>
    <message>
        <source>Slew direction: %1</source>
        <translation>Direction de pointage : %1</translation>
    </message>
    <message>
        <source>at rest</source>
        <translation>à l&apos;arrêt</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>This phone&apos;s time</source>
        <translation>Heure de ce téléphone</translation>
    </message>
    <message>
        <source>This phone&apos;s time zone</source>
        <translation>Fuseau horaire de ce téléphone</translation>
    </message>
    <message>
        <source>User objects</source>
        <translation>Objets utilisateur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MB: Handpad takes user-object files up to 1 MB.</source>
        <translation>« %1 » dépasse 1 Mo : Handpad accepte des fichiers d&apos;objets utilisateur jusqu&apos;à 1 Mo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>« %1 » n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>This phone</source>
        <translation>Ce téléphone</translation>
    </message>
    <message>
        <source>Night vision: red on black</source>
        <translation>Vision nocturne : rouge sur noir</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Night vision and brightness are kept on this phone only.</source>
        <translation>La vision nocturne et la luminosité ne valent que sur ce téléphone.</translation>
    </message>
    <message>
        <source>This phone&apos;s language</source>
        <translation>Langue de ce téléphone</translation>
    </message>
    <message>
        <source>The language is kept on this phone only.</source>
        <translation>La langue ne vaut que sur ce téléphone.</translation>
    </message>
    <message>
        <source>Not live: the port is closed.</source>
        <translation>Pas à jour : le port est fermé.</translation>
    </message>
    <message>
        <source>Filled in with this phone&apos;s time, in its time zone %1.</source>
        <translation>Rempli avec l&apos;heure de ce téléphone, dans son fuseau horaire %1.</translation>
    </message>
</context>
<context>
    <name>hp::PageActions</name>
    <message>
        <source>The list of user objects is not showing: nothing was taken.</source>
        <translation>La liste des objets utilisateur n&apos;est pas affichée&#xa0;: aucun objet n&apos;a été repris.</translation>
    </message>
    <message>
        <source>The list of user objects changed: choose the object again.</source>
        <translation>La liste des objets utilisateur a changé&#xa0;: choisissez de nouveau l&apos;objet.</translation>
    </message>
    <message>
        <source>%1 is not in the port list: choose a port from the list.</source>
        <translation>%1 n&apos;est pas dans la liste des ports&#xa0;: choisissez un port dans la liste.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB: a list of user objects is far smaller.</source>
        <translation>Le fichier dépasse 1 MB&#xa0;: une liste d&apos;objets utilisateur est bien plus petite.</translation>
    </message>
    <message>
        <source>Another page is sending a file: try again in a moment.</source>
        <translation>Une autre page envoie un fichier&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>A file from this page is already on its way: wait for it.</source>
        <translation>Un fichier de cette page est déjà en cours d&apos;envoi&#xa0;: attendez qu&apos;il arrive.</translation>
    </message>
    <message>
        <source>One file every %1 s: try again in a moment.</source>
        <translation>Un fichier toutes les %1 s&#xa0;: réessayez dans un instant.</translation>
    </message>
    <message>
        <source>A message is showing on this page: close it first.</source>
        <translation>Un message est affiché sur cette page&#xa0;: fermez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>Too many requests from this page at once: this one was not carried out.</source>
        <translation>Trop de demandes de cette page à la fois&#xa0;: celle-ci n&apos;a pas été exécutée.</translation>
    </message>
    <message>
        <source>The handpad&apos;s screen changed before this key arrived: it was not pressed.</source>
        <translation>L&apos;écran de la raquette a changé avant l&apos;arrivée de cette touche&#xa0;: elle n&apos;a pas été pressée.</translation>
    </message>
</context>
<context>
    <name>hp::QrCodeView</name>
    <message>
        <source>QR code of the page&apos;s address</source>
        <translation>Code QR de l&apos;adresse de la page</translation>
    </message>
</context>
<context>
    <name>hp::SerialLink</name>
    <message>
        <source>The port is already open.</source>
        <translation>Le port est déjà ouvert.</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Le port est fermé.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>La connexion à la monture a été perdue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Le délai d&apos;écriture a expiré.</translation>
    </message>
</context>
<context>
    <name>hp::SimListener</name>
    <message>
        <source>The simulated mount cannot be served over TCP: this program has no network support for it.</source>
        <translation>La monture simulée ne peut pas être servie par TCP&#xa0;: ce programme n&apos;a pas de prise en charge réseau pour cela.</translation>
    </message>
</context>
<context>
    <name>hp::SimulatedMount</name>
    <message>
        <source>A serial device is not available here: serve over TCP instead.</source>
        <translation>Aucun périphérique série n&apos;est disponible ici&#xa0;: passez plutôt par TCP.</translation>
    </message>
</context>
<context>
    <name>hp::SoftKey</name>
    <message>
        <source>Execute</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
<context>
    <name>hp::StatusWords</name>
    <message>
        <source>FIELD</source>
        <translation>CHAMP</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>ÉQ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>TELESCOPE</source>
        <translation>TÉLESCOPE</translation>
    </message>
    <message>
        <source>Sidereal(auto)</source>
        <translation>Sidéral(auto)</translation>
    </message>
    <message>
        <source>Moon(auto)</source>
        <translation>Lune(auto)</translation>
    </message>
    <message>
        <source>Solar(auto)</source>
        <translation>Soleil(auto)</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>Lunaire</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solaire</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Sidéral</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>STEP</source>
        <translation>PAS</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Sidereal (Auto)</source>
        <translation>Sidéral (auto)</translation>
    </message>
    <message>
        <source>Telescope</source>
        <translation>Télescope</translation>
    </message>
</context>
<context>
    <name>hp::TcpAddress</name>
    <message>
        <source>Write a network bridge as tcp://HOST:PORT, for example tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 or tcp://[fe80::1]:4001.</source>
        <translation>Indiquez un pont réseau sous la forme tcp://HOST:PORT, par exemple tcp://192.168.1.20:4001, tcp://observatory-pi.local:4001 ou tcp://[fe80::1]:4001.</translation>
    </message>
    <message>
        <source>The IPv6 address has no closing bracket.</source>
        <translation>Il manque le crochet fermant de l&apos;adresse IPv6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an IPv6 address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse IPv6.</translation>
    </message>
    <message>
        <source>The port is missing after the address.</source>
        <translation>Le port manque après l&apos;adresse.</translation>
    </message>
    <message>
        <source>The port is missing after the host.</source>
        <translation>Le port manque après l&apos;hôte.</translation>
    </message>
    <message>
        <source>An IPv6 address goes in brackets: [%1]:PORT.</source>
        <translation>Une adresse IPv6 se met entre crochets&#xa0;: [%1]:PORT.</translation>
    </message>
    <message>
        <source>The host is missing before the port.</source>
        <translation>L&apos;hôte manque avant le port.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name or address.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un nom d&apos;hôte ni une adresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number (%2 to 65535).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de port (%2 à 65535).</translation>
    </message>
</context>
<context>
    <name>hp::TcpLink</name>
    <message>
        <source>The connection is already open.</source>
        <translation>La connexion est déjà ouverte.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds. Check that the bridge is switched on and on the network, that the address is right, and that no firewall blocks port %3.</source>
        <translation>%1 n&apos;a pas répondu dans les %2 secondes. Vérifiez que le pont réseau est allumé et connecté au réseau, que l&apos;adresse est correcte et qu&apos;aucun pare-feu ne bloque le port %3.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; was not found. Check its spelling, or use the bridge&apos;s address (for example 192.168.1.20).</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est introuvable. Vérifiez son orthographe, ou utilisez l&apos;adresse du pont réseau (par exemple 192.168.1.20).</translation>
    </message>
    <message>
        <source>%1 refused the connection. Is the bridge running, and is the port right (%2)?</source>
        <translation>%1 a refusé la connexion. Le pont réseau fonctionne-t-il, et le port est-il correct (%2)&#xa0;?</translation>
    </message>
    <message>
        <source>%1 closed the connection. The bridge may be serving another program (it takes one at a time), or it was restarted.</source>
        <translation>%1 a fermé la connexion. Le pont réseau sert peut-être un autre programme (il n&apos;en accepte qu&apos;un à la fois), ou il a été redémarré.</translation>
    </message>
    <message>
        <source>The network to %1 failed (%2). Check the network between this computer and the bridge.</source>
        <translation>Le réseau vers %1 a échoué (%2). Vérifiez le réseau entre cet ordinateur et le pont réseau.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The connection is closed.</source>
        <translation>La connexion est fermée.</translation>
    </message>
    <message>
        <source>%1 took no data for %2 seconds.</source>
        <translation>%1 n&apos;a accepté aucune donnée pendant %2 secondes.</translation>
    </message>
</context>
<context>
    <name>hp::TcpSimListener</name>
    <message>
        <source>The name &quot;%1&quot; was not found.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
</context>
<context>
    <name>hp::TraceWriter</name>
    <message>
        <source>The trace file %1 cannot be opened: %2

Handpad runs on without a trace. Choose a file in a folder you can write to.</source>
        <translation>Impossible d&apos;ouvrir le fichier de trace %1&#xa0;: %2

Handpad continue sans trace. Choisissez un fichier dans un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
</context>
<context>
    <name>hp::UnavailableLink</name>
    <message>
        <source>This program cannot open network bridges.</source>
        <translation>Ce programme ne peut pas ouvrir de ponts réseau.</translation>
    </message>
</context>
<context>
    <name>hp::UserObjects</name>
    <message>
        <source>Input Data is not in correct format</source>
        <translation>Les données n&apos;ont pas un format correct</translation>
    </message>
    <message>
        <source>Name char should be 15 or less</source>
        <translation>Le nom doit comporter 15 caractères au plus</translation>
    </message>
    <message>
        <source>Discription char should be 30 or less</source>
        <translation>La description doit comporter 30 caractères au plus</translation>
    </message>
    <message>
        <source>Please select an object in the list first.</source>
        <translation>Veuillez d&apos;abord choisir un objet dans la liste.</translation>
    </message>
    <message>
        <source>The selected line is too short to hold RA and DEC.</source>
        <translation>La ligne choisie est trop courte pour contenir l&apos;ascension droite et la déclinaison.</translation>
    </message>
    <message>
        <source>... and 1 more line was not in the right format.</source>
        <translation>... et 1 ligne de plus n&apos;était pas au bon format.</translation>
    </message>
    <message>
        <source>... and 1 more line of the file had something to tell.</source>
        <translation>... et 1 ligne de plus du fichier avait quelque chose à signaler.</translation>
    </message>
    <message>
        <source>... and %L1 more lines were not in the right format.</source>
        <translation>... et %L1 lignes de plus n&apos;étaient pas au bon format.</translation>
    </message>
    <message>
        <source>... and %L1 more lines of the file had something to tell.</source>
        <translation>... et %L1 lignes de plus du fichier avaient quelque chose à signaler.</translation>
    </message>
    <message>
        <source>The list takes the first %L1 objects of a file; the rest (%L2) was not taken.</source>
        <translation>La liste prend les %L1 premiers objets d&apos;un fichier ; le reste (%L2) n&apos;a pas été pris.</translation>
    </message>
    <message>
        <source>User-object files (User Object, on the coordinates entry) are plain text,
one object per line, with no header and no quotes:</source>
        <translation>Les fichiers d&apos;objets utilisateur (Objet util., dans la saisie des coordonnées)
sont du texte simple, un objet par ligne, sans en-tête ni guillemets&#xa0;:</translation>
    </message>
    <message>
        <source>a name of up to 15 characters and a description of up to 30 (no commas in
either), the RA in hours, minutes and seconds, the DEC as N or S (+ or -
will do) and degrees, minutes and seconds, two digits each. For example:</source>
        <translation>un nom de 15 caractères au plus et une description de 30 au plus (l&apos;un et
l&apos;autre sans virgule), l&apos;ascension droite en heures, minutes et secondes, la
déclinaison en N ou S (+ ou - conviennent aussi) puis degrés, minutes et
secondes, de deux chiffres chacun. Par exemple&#xa0;:</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpad</name>
    <message>
        <source>The web handpad cannot listen on %1:%2: %3</source>
        <translation>La raquette web ne peut pas écouter sur %1:%2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Too many keys at once: this one was not pressed.</source>
        <translation>Trop de touches à la fois&#xa0;: celle-ci n&apos;a pas été pressée.</translation>
    </message>
    <message>
        <source>it is shown in the setup view of Handpad&apos;s window</source>
        <translation>il s&apos;affiche dans la vue de configuration («&#xa0;Config. port COM&#xa0;») de la fenêtre de Handpad</translation>
    </message>
    <message>
        <source>on the computer that serves this page</source>
        <translation>sur l&apos;ordinateur qui sert cette page</translation>
    </message>
</context>
<context>
    <name>hp::WebHandpadRow</name>
    <message>
        <source>Web handpad on</source>
        <translation>Raquette web</translation>
    </message>
    <message>
        <source>PORT listens on this computer only; 0.0.0.0:PORT on the local network too.</source>
        <translation>PORT écoute sur cet ordinateur seulement&#xa0;; 0.0.0.0:PORT aussi sur le réseau local.</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouv. code</translation>
    </message>
    <message>
        <source>Replace the access code: every browser has to give the new one.</source>
        <translation>Remplace le code d&apos;accès&#xa0;: chaque navigateur devra saisir le nouveau.</translation>
    </message>
    <message>
        <source>at</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>The address the QR code opens: choose one the phone can reach.</source>
        <translation>L&apos;adresse qu&apos;ouvre le code QR&#xa0;: choisissez-en une que le téléphone peut joindre.</translation>
    </message>
    <message>
        <source>Pages connected</source>
        <translation>Pages connectées</translation>
    </message>
    <message>
        <source>Send pages away</source>
        <translation>Renvoyer les pages</translation>
    </message>
    <message>
        <source>Close every connected page: each has to give the access code again (the code stays the same).</source>
        <translation>Ferme toutes les pages connectées&#xa0;: chacune devra saisir de nouveau le code d&apos;accès (le code reste le même).</translation>
    </message>
    <message>
        <source>Scan with the phone, or open</source>
        <translation>Scannez avec le mobile, ou ouvrez</translation>
    </message>
    <message>
        <source>No wrong codes tried.</source>
        <translation>Aucun code erroné essayé.</translation>
    </message>
    <message>
        <source>Wrong codes tried: %1.</source>
        <translation>Codes erronés essayés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Off. A phone on your network can be the handpad: give 0.0.0.0:PORT as the address to reach beyond this computer.</source>
        <translation>Désactivée. Un téléphone de votre réseau peut servir de raquette&#xa0;: indiquez 0.0.0.0:PORT comme adresse pour être joignable au-delà de cet ordinateur.</translation>
    </message>
    <message>
        <source>Open %1 in a browser. Access code: %2</source>
        <translation>Ouvrez %1 dans un navigateur. Code d&apos;accès&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1  since %2</source>
        <translation>%1  depuis %2</translation>
    </message>
    <message>
        <source>No page connected.</source>
        <translation>Aucune page connectée.</translation>
    </message>
    <message>
        <source>Pages connected: %1</source>
        <translation>Pages connectées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>hp::Win32SerialLink</name>
    <message>
        <source>Windows error %1</source>
        <translation>Erreur Windows %1</translation>
    </message>
    <message>
        <source>The port is already open.</source>
        <translation>Le port est déjà ouvert.</translation>
    </message>
    <message>
        <source>There is no port %1: check that the adapter is plugged in and its driver installed (Device Manager, Ports (COM &amp; LPT)).</source>
        <translation>Il n&apos;y a pas de port %1&#xa0;: vérifiez que l&apos;adaptateur est branché et son pilote installé (Gestionnaire de périphériques, Ports (COM et LPT)).</translation>
    </message>
    <message>
        <source>%1 is in use by another program: close it there first.</source>
        <translation>%1 est utilisé par un autre programme&#xa0;: fermez-le d&apos;abord dans cet autre programme.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 does not take 230400 baud, 8 data bits, no parity, 1 stop bit: %2</source>
        <translation>%1 n&apos;accepte pas 230400 baud, 8 bits de données, sans parité, 1 bit d&apos;arrêt&#xa0;: %2</translation>
    </message>
    <message>
        <source>the port went away (%1)</source>
        <translation>le port a disparu (%1)</translation>
    </message>
    <message>
        <source>The port is closed.</source>
        <translation>Le port est fermé.</translation>
    </message>
    <message>
        <source>The write timed out.</source>
        <translation>Le délai d&apos;écriture a expiré.</translation>
    </message>
    <message>
        <source>The connection to the mount was lost: %1</source>
        <translation>La connexion à la monture a été perdue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The line took %1 of %2 bytes.</source>
        <translation>La ligne a pris %1 octets sur %2.</translation>
    </message>
</context>
</TS>
