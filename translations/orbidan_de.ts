<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>shoot the raiders before they carry off your wall</source>
        <translation>schieß die Angreifer ab, bevor sie deine Mauer davontragen</translation>
    </message>
    <message>
        <source>ORBIDAN %1: %2.</source>
        <translation>ORBIDAN %1: %2.</translation>
    </message>
    <message>
        <source>Prints these options and exits.</source>
        <translation>Zeigt diese Optionen an und beendet sich.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Zeigt die Version an und beendet sich.</translation>
    </message>
    <message>
        <source>Draws the whole game N times larger, N from %1 to %2.</source>
        <translation>Zeichnet das ganze Spiel N-mal so groß, N von %1 bis %2.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--scale takes a whole number from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--scale verlangt eine ganze Zahl von %1 bis %2, nicht „%3“.</translation>
    </message>
</context>
<context>
    <name>FailureDialog</name>
    <message>
        <source>MISE NEÚSPĚŠNÁ    </source>
        <translation>MISSION GESCHEITERT    </translation>
    </message>
    <message>
        <source>V této bitvě došlo k začátku konce.Kelvové,pod</source>
        <translation>Diese Schlacht war der Anfang vom Ende. Unter</translation>
    </message>
    <message>
        <source>vedenim Zerkone ukořistily všechny KALI-</source>
        <translation>Zerkons Führung raubten die Kelvas alle KALI-</translation>
    </message>
    <message>
        <source>RITOVE cihly,které potřebovali pro energii</source>
        <translation>RIT-Ziegel, die sie als Energie für ihre Ver-</translation>
    </message>
    <message>
        <source>pro své ničivé zbraně.Nejdřívé zotročily SELENI</source>
        <translation>nichtungswaffen brauchten. Erst versklavten sie</translation>
    </message>
    <message>
        <source>a postupně ostatní svobodné planety...       </source>
        <translation>die SELENI, dann die übrigen freien Planeten...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>V celém vesmíru byl zaznamenán rapidní ná-</source>
        <translation>Im ganzen Universum wuchs Zerkons Macht ra-</translation>
    </message>
    <message>
        <source>rust Zerkonovy moci a to byl ůplný konec</source>
        <translation>send schnell - das war das Ende der Menschen</translation>
    </message>
    <message>
        <source>lidí z planety ZEMĚ(SELENI)...sorry</source>
        <translation>vom Planeten ERDE (SELENI)...sorry</translation>
    </message>
    <message>
        <source>Je jen na tobě,abys to změnil VOJÁKU!!!</source>
        <translation>Nur du kannst das ändern, SOLDAT!!!</translation>
    </message>
</context>
<context>
    <name>FarewellBox</name>
    <message>
        <source>Zdraví vás Dravolin !</source>
        <translation>Dravolin grüßt euch !</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>HELP   -   Dravolin</source>
        <translation>HILFE   -   Dravolin</translation>
    </message>
    <message>
        <source> Kelvové ůtočí !!!</source>
        <translation> Kelvas greifen an !!!</translation>
    </message>
    <message>
        <source> Koukej střílet !!!</source>
        <translation> Feuer frei !!!</translation>
    </message>
    <message>
        <source>Mrtvej Kelva , dobrej Kelva !!!</source>
        <translation>Toter Kelva , guter Kelva !!!</translation>
    </message>
    <message>
        <source>Už je ti to jasný?</source>
        <translation>Alles klar jetzt?</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <source>MISE ÚSPĚŠNÁ!!!</source>
        <translation>MISSION ERFÜLLT!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lidé ze Země zvítězili nad Vessikem Zerkonem!!!   ,</source>
        <translation>Die Erde hat den Vessik Zerkon besiegt!!!</translation>
    </message>
    <message>
        <source>Všechna Zerkonova vojska byla zabita,Zerkon </source>
        <translation>Zerkons Heere sind vernichtet, Zerkon ertrug</translation>
    </message>
    <message>
        <source>nesnesl prohru a vzdalse ,lidé z Seleni</source>
        <translation>die Niederlage nicht und ergab sich. Die Selenen</translation>
    </message>
    <message>
        <source>ho vydali polomrtvého Lumerům.Takto jsi se</source>
        <translation>lieferten ihn halbtot den Lumern aus. So bist</translation>
    </message>
    <message>
        <source>zbavil jednoho z Vessikích vládců.Země je zbave-</source>
        <translation>du einen der Vessik-Herrscher los. Die Erde ist</translation>
    </message>
    <message>
        <source>na Zerkonových ůtoků,doufejme na vždy.Ty jsi se</source>
        <translation>frei von Zerkons Angriffen, hoffentlich für immer.</translation>
    </message>
    <message>
        <source>stal členem týmu RX-4 a jsi největší hrdina  </source>
        <translation>Du bist jetzt im Team RX-4 und der größte Held</translation>
    </message>
    <message>
        <source>této doby. Selenové se stali pátou rasou!!! </source>
        <translation>der Zeit. Die Selenen sind die fünfte Rasse!!!</translation>
    </message>
    <message>
        <source>Škoda jen, že realita je jiná - ale co není, může být!</source>
        <translation>Leider nicht echt - aber was nicht ist, kann ja werden!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skóre: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Cihly: %1</source>
        <translation>Ziegel: %1</translation>
    </message>
    <message>
        <source>DRU!</source>
        <translation>DRU!</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Hra</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Začít misi</source>
        <translation>Mission starten</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>UnhandledErrorBox</name>
    <message>
        <source>Exception %1 in module %2: %3.</source>
        <translation>Ausnahme %1 im Modul %2: %3.</translation>
    </message>
</context>
</TS>
