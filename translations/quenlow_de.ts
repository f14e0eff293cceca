<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>PairTable</name>
    <message>
        <source>Two rams at a baggage carousel in Nairobi are already arguing over whose bag will come out first. In the Maasai Mara the contest moves to the front seat of the safari vehicle, and the guide, who has driven competitive families before, flips a coin for it each morning. On the second day the loser rides in the back, looking out the wrong side, and so is the one who sees a cheetah climb onto a termite mound not thirty yards off.</source>
        <translation>Zwei Widder am Gepäckband in Nairobi streiten schon, wessen Tasche zuerst kommt. In der Masai Mara geht der Wettstreit um den Beifahrersitz im Safariwagen weiter, und der Guide, der schon ehrgeizige Familien gefahren hat, wirft jeden Morgen eine Münze. Am zweiten Tag sitzt der Verlierer hinten, schaut zur falschen Seite hinaus – und sieht gerade deshalb, wie ein Gepard keine 30 Meter entfernt auf einen Termitenhügel klettert.</translation>
    </message>
    <message>
        <source>In Antigua, Guatemala, the ram wants a volcano, the bull breakfast in a courtyard cafe. Pacaya wins, with a local guide. The ram charges up the black cinder trail; the bull hires one of the horse taxis that wait at the trailhead. On the lava field below the summit the bull is toasting a marshmallow over a warm vent when the ram arrives, red-faced, and asks for one.</source>
        <translation>Im guatemaltekischen Antigua will der Widder einen Vulkan, der Stier ein Frühstück im Patio-Café. Der Pacaya siegt, mit lokalem Guide. Der Widder stürmt den schwarzen Aschepfad hinauf; der Stier nimmt eines der Pferdetaxis am Einstieg. Auf dem Lavafeld unter dem Gipfel röstet der Stier ein Marshmallow über einem warmen Schlot, als der Widder mit rotem Kopf ankommt und um eins bittet.</translation>
    </message>
    <message>
        <source>On the flight to Taipei the twins read aloud about Raohe Street&apos;s night market, and by touchdown the ram has a plan: eat all of it. They climb Elephant Mountain in the morning and spend the evening eating, from the pepper buns at the temple gate to the last grilled squid. The next leg goes worse: the tickets to Hualien stay on the nightstand, and the twins spend the two-hour wait for the next train making friends on the platform while the ram paces.</source>
        <translation>Auf dem Flug nach Taipeh lesen die Zwillinge über den Raohe-Nachtmarkt vor, und bei der Landung hat der Widder einen Plan: alles aufessen. Morgens geht es auf den Elefantenberg, abends wird gegessen, vom Pfefferbrötchen am Tempeltor bis zum letzten Tintenfischspieß. Die Weiterreise läuft schlechter: Die Tickets nach Hualien bleiben auf dem Nachttisch, die Zwillinge schließen in zwei Stunden Wartezeit auf den nächsten Zug Freundschaften am Bahnsteig, und der Widder tigert auf und ab.</translation>
    </message>
    <message>
        <source>The ram&apos;s idea of bliss is a night in a tent after a day on a mountain bike, but the crab booked this trip. In the Philippines it starts on Corregidor, the island fortress in Manila Bay where American and Filipino troops held out in 1942, and they quarrel when the ram rushes the ruins the crab wants to take slowly. El Nido mends things: a day on a bangka, an outrigger boat, among limestone cliffs and hidden lagoons. The ram is first into the water at every stop, and the crab, who planned to stay aboard, is the last one out.</source>
        <translation>Für den Widder ist Glück eine Nacht im Zelt nach einem Tag auf dem Mountainbike, doch diese Reise hat der Krebs gebucht. Auf den Philippinen beginnt sie auf Corregidor, der Inselfestung in der Manilabucht, wo Amerikaner und Filipinos 1942 ausharrten, und sie streiten, als der Widder durch Ruinen hetzt, die der Krebs in Ruhe erkunden will. El Nido kittet alles: ein Tag auf einer Bangka, einem Auslegerboot, zwischen Kalkfelsen und versteckten Lagunen. Der Widder springt an jedem Halt als Erster ins Wasser, und der Krebs, der an Bord bleiben wollte, steigt als Letzter heraus.</translation>
    </message>
    <message>
        <source>Loud, bright, and generous, the ram and the lion want a trip worth retelling. In South Africa that means a private reserve on the edge of Kruger National Park, an open vehicle with a ranger and a tracker, and then a suite in Cape Town below Table Mountain. Mars and the Sun both like to be in charge, and every dinner becomes a contest over the day&apos;s best tale. Back home the lion tells the story of the leopard in the marula tree, and tells it better than the ram, who spotted it.</source>
        <translation>Laut, strahlend und großzügig wollen Widder und Löwe eine Reise, von der man noch lange erzählt. In Südafrika heißt das: ein privates Reservat am Rand des Kruger-Nationalparks, ein offener Geländewagen mit Ranger und Fährtenleser, danach eine Suite in Kapstadt unter dem Tafelberg. Mars und Sonne haben beide gern das Sagen, und jedes Abendessen wird zum Wettstreit um die beste Geschichte des Tages. Zu Hause erzählt der Löwe vom Leoparden im Marulabaum, und zwar besser als der Widder, der ihn entdeckt hat.</translation>
    </message>
    <message>
        <source>The maiden arrives with a laminated plan, two rain ponchos, and notes on the birds; the ram brings a backpack and a hunch. In Costa Rica the first detour eats half a day, and they have words at a fruit stand. Then a naturalist leads them over the hanging bridges of Monteverde, where the ram loves the height and the maiden spots a quetzal and writes down the time. Mercury made one a noticer and Mars the other a mover, yet on the bus to San José it is the ram who asks which bird that was, and when.</source>
        <translation>Die Jungfrau kommt mit laminiertem Plan, zwei Regenponchos und Notizen zu den Vögeln, der Widder mit Rucksack und Bauchgefühl. In Costa Rica kostet der erste Umweg einen halben Tag, und an einem Obststand fallen harte Worte. Dann führt ein Naturkundler sie über die Hängebrücken von Monteverde: Der Widder liebt die Höhe, die Jungfrau entdeckt einen Quetzal und notiert die Uhrzeit. Merkur machte die eine zur Beobachterin, Mars den anderen zum Macher, doch im Bus nach San José fragt ausgerechnet der Widder, welcher Vogel das war, und wann.</translation>
    </message>
    <message>
        <source>At Noosa, on Australia&apos;s Sunshine Coast, the ram talks the scales into a surf lesson on the gentle waves of Main Beach. The scales stand up once, gracefully, and declare the sport mastered; the ram stays out until the instructor packs up. In the evening the scales choose: the boutiques of Hastings Street, then a table facing the water. Mars and Venus spend dinner arguing over who looked better on a board.</source>
        <translation>In Noosa an Australiens Sunshine Coast überredet der Widder die Waage zu einer Surfstunde in den sanften Wellen von Main Beach. Die Waage steht einmal auf, voller Anmut, und erklärt den Sport für gemeistert; der Widder bleibt draußen, bis der Lehrer einpackt. Abends wählt die Waage: die Boutiquen der Hastings Street, dann einen Tisch mit Blick aufs Wasser. Mars und Venus streiten beim Essen, wer auf dem Brett besser aussah.</translation>
    </message>
    <message>
        <source>Belize has more than one trip can hold, and the ram and the scorpion want most of it: a guided hike in the Cockscomb jaguar reserve, cave tubing, and Half Moon Caye, hours out by boat. The scorpion calls the island a wasted day; the ram books it anyway. On the platform above the nesting red-footed boobies, the scorpion falls silent, then admits the ram was right, and the ram is too surprised to gloat.</source>
        <translation>Belize bietet mehr, als eine Reise fasst, und Widder und Skorpion wollen fast alles: eine geführte Wanderung im Jaguarschutzgebiet Cockscomb, Höhlen-Tubing und Half Moon Caye, Bootsstunden entfernt. Der Skorpion nennt die Insel einen verlorenen Tag; der Widder bucht trotzdem. Auf der Plattform über den brütenden Rotfußtölpeln verstummt der Skorpion und gibt dann zu, dass der Widder recht hatte – und der ist zu verblüfft, um zu triumphieren.</translation>
    </message>
    <message>
        <source>Any dare becomes a race for the ram and the archer, and Rotorua, on New Zealand&apos;s North Island, sells dares by the hour. They ride the Skyline luge down the hill five times, and every finish is disputed. Then a guide takes them rafting on the Kaituna River, over Tutea Falls, a drop of more than twenty feet. At dinner each plays the outfitter&apos;s video of the plunge in slow motion, to show who screamed.</source>
        <translation>Für Widder und Schütze wird jede Mutprobe zum Rennen, und Rotorua auf Neuseelands Nordinsel verkauft Mutproben im Stundentakt. Fünfmal rasen sie auf der Skyline-Rodelbahn den Hang hinab, und jeder Zieleinlauf ist umstritten. Dann nimmt ein Guide sie zum Rafting auf den Kaituna mit, über die Tutea Falls, mehr als sechs Meter tief. Beim Essen spielt jeder das Video des Veranstalters vom Sturz in Zeitlupe ab, um zu zeigen, wer geschrien hat.</translation>
    </message>
    <message>
        <source>The goat has Jordan planned to the hour; the ram packed the night before. At Petra the goat wants the Treasury before the crowds, the ram the eight hundred steps to the Monastery, now. Both natural commanders, they spend a morning giving orders in opposite directions. Peace comes with a Bedouin guide and a back trail from Little Petra that neither had heard of. The goat writes it in for next year.</source>
        <translation>Der Steinbock hat Jordanien stundengenau geplant; der Widder hat am Vorabend gepackt. In Petra will der Steinbock vor den Massen zum Schatzhaus, der Widder die 800 Stufen zum Kloster hinauf, und zwar sofort. Als geborene Anführer geben beide einen Vormittag lang Befehle in entgegengesetzte Richtungen. Frieden bringt ein Beduinenführer mit einem Hinterweg von Klein-Petra, den keiner kannte. Der Steinbock notiert ihn fürs nächste Jahr.</translation>
    </message>
    <message>
        <source>Late August on Heimaey, off Iceland&apos;s south coast, brings the puffling nights: young puffins, drawn by the town lights, crash-land in the streets, and townspeople box them up to set free over the sea the next day. The water bearer volunteers them both, then logs every bird, while the ram turns the rescue into a race and claims, with no witnesses, to have released the farthest flier.</source>
        <translation>Ende August sind auf Heimaey vor Islands Südküste die Nächte der jungen Papageitaucher: Vom Licht des Orts angelockt, bruchlanden sie in den Straßen, und die Einwohner packen sie in Kartons und lassen sie tags darauf über dem Meer frei. Der Wassermann meldet beide als Helfer an und erfasst jeden Vogel, der Widder macht aus der Rettung ein Rennen und behauptet ohne Zeugen, den weitesten Flieger freigelassen zu haben.</translation>
    </message>
    <message>
        <source>A dreamer and a charger sound hopeless together until they find water. On a guided canyoneering day near Costa Rica&apos;s Arenal Volcano, rappelling down one waterfall after another, the fish goes first at every drop. Lunch is pineapple on a rock midstream while toucans cross the gorge overhead. The ram eats standing up.</source>
        <translation>Träumer und Draufgänger scheinen ein hoffnungsloses Paar, bis sie Wasser finden. Beim geführten Canyoning am Vulkan Arenal in Costa Rica seilen sie sich einen Wasserfall nach dem anderen ab, und der Fisch geht jedes Mal als Erster. Mittags gibt es Ananas auf einem Felsen im Fluss, während Tukane die Schlucht überfliegen. Der Widder isst im Stehen.</translation>
    </message>
    <message>
        <source>Lunch in Lyon lasts until four, and neither bull minds. They come back every spring to the same small hotel on the Saône and the same bouchon, one of the city&apos;s checked-tablecloth bistros, whose owner brings the pink praline tart unasked. Mornings go to the silk weavers&apos; workshops of the Croix-Rousse or the covered market named for Paul Bocuse, where they buy cheese as others buy postcards. Once the management changed the pillows, and the bulls have not forgiven it.</source>
        <translation>Das Mittagessen in Lyon dauert bis vier, und keinen der beiden Stiere stört es. Jedes Frühjahr kommen sie ins selbe kleine Hotel an der Saône und ins selbe Bouchon, eines der Lyoner Bistros mit karierten Tischdecken, dessen Wirt ungefragt die rosa Pralinentarte bringt. Die Vormittage gehören den Seidenwebereien der Croix-Rousse oder der nach Paul Bocuse benannten Markthalle, wo sie Käse kaufen wie andere Postkarten. Einmal hat die Direktion die Kissen ausgetauscht, und das haben die Stiere nicht verziehen.</translation>
    </message>
    <message>
        <source>Six neighborhoods before lunch is the twins&apos; idea of a morning, so in Mexico City the bull chooses the afternoon: a cafe in Coyoacán near Frida Kahlo&apos;s Blue House, hot chocolate, and churros. The twins spend it chatting with the next table and leave invited to an opening in Colonia Roma. The bull comes too and claims the gallery&apos;s one armchair.</source>
        <translation>Die Zwillinge wollen vormittags sechs Viertel sehen, also wählt der Stier in Mexiko-Stadt den Nachmittag: ein Café in Coyoacán nahe Frida Kahlos Blauem Haus, heiße Schokolade und Churros. Die Zwillinge plaudern mit dem Nebentisch und gehen mit einer Einladung zu einer Vernissage in der Colonia Roma. Der Stier kommt mit und erobert den einzigen Sessel der Galerie.</translation>
    </message>
    <message>
        <source>A rice barge turned houseboat, drifting through the backwaters of Kerala in southern India, could keep these two happy for a week. The crew includes a cook, which is all the bull needs to know. They glide past paddy fields and village churches, the crab waving to children on shore, and eat fish curry and lacy rice pancakes on deck. The crab frets when the boat ties up at dusk on a strange canal; the bull sleeps through it. By the third night the crab does too.</source>
        <translation>Ein zum Hausboot umgebauter Reiskahn, der durch die Backwaters von Kerala in Südindien treibt, könnte die beiden eine Woche lang glücklich machen. Zur Crew gehört ein Koch, mehr muss der Stier nicht wissen. Sie gleiten an Reisfeldern und Dorfkirchen vorbei, der Krebs winkt den Kindern am Ufer, und an Deck gibt es Fischcurry und spitzenzarte Reispfannkuchen. Der Krebs sorgt sich, wenn das Boot abends an einem fremden Kanal festmacht; der Stier verschläft es. In der dritten Nacht auch der Krebs.</translation>
    </message>
    <message>
        <source>The hotel is settled in minutes, because the lion and the bull share a weakness for luxury. Everything else takes longer. In Milan an afternoon in the Galleria goes to a debate over a handbag the lion calls an investment. They agree on exactly one thing, the saffron risotto at a trattoria by the Navigli canals, until the last night adds another: a box at La Scala, where the lion spends the first act sure the whole house is watching and the second as lost in the music as the bull.</source>
        <translation>Das Hotel ist in Minuten geklärt, denn Löwe und Stier teilen eine Schwäche für Luxus. Alles andere dauert länger. In Mailand geht ein Nachmittag in der Galleria für den Streit um eine Handtasche drauf, die der Löwe eine Investition nennt. Einig sind sie nur in einem Punkt, dem Safranrisotto einer Trattoria an den Navigli-Kanälen, bis der letzte Abend einen zweiten bringt: eine Loge in der Scala, wo der Löwe den ersten Akt lang glaubt, das ganze Haus schaue zu ihm, und im zweiten so in der Musik versinkt wie der Stier.</translation>
    </message>
    <message>
        <source>The maiden and the bull want a quiet week with good food, and they find it in the Dutch countryside: a farm stay that composts everything, a bike path on the dikes to the windmills of Kinderdijk, and a cheesemaker down every lane. The maiden has researched all of it, and the bull has tasted most of it. The week&apos;s only argument is whether a fourth wedge of boerenkaas, farmhouse Gouda, counts as research.</source>
        <translation>Jungfrau und Stier wollen eine ruhige Woche mit gutem Essen und finden sie auf dem niederländischen Land: Ferien auf einem Hof, der alles kompostiert, ein Radweg auf den Deichen zu den Windmühlen von Kinderdijk und hinter jeder Ecke ein Käser. Die Jungfrau hat alles recherchiert, der Stier das meiste probiert. Der einzige Streit der Woche: ob ein viertes Stück Boerenkaas, Gouda vom Bauernhof, als Recherche zählt.</translation>
    </message>
    <message>
        <source>For the bull and the scales, a trip has to look as good as it feels. On the Greek island of Hydra, where no cars run and luggage rides up from the port by donkey, they find a gallery, a silversmith, and a harbor table in the shade. Style is never in dispute between them; time is. Every evening one more shop makes the scales late for dinner, and the bull waits, unmoved. On their final evening the bull goes to fetch the scales and returns an hour later, wearing a ring.</source>
        <translation>Für Stier und Waage muss eine Reise so gut aussehen, wie sie sich anfühlt. Auf der griechischen Insel Hydra, wo keine Autos fahren und Esel das Gepäck vom Hafen hinauftragen, finden sie eine Galerie, einen Silberschmied und einen Hafentisch im Schatten. Über Stil streiten sie nie, über Zeit schon. Jeden Abend lässt ein weiterer Laden die Waage zu spät zum Essen kommen, und der Stier wartet ungerührt. Am letzten Abend geht der Stier die Waage holen und kehrt eine Stunde später zurück, mit einem Ring am Finger.</translation>
    </message>
    <message>
        <source>In Chiapas, in southern Mexico, the bull and the scorpion stay at a jungle lodge near the ruins of Palenque, with a fine kitchen and howler monkeys in the trees. Opposite signs and both fixed, they never speak first after a quarrel. When one flirts with the charming manager, the other stays silent until breakfast. Then the howlers start up, and neither can keep a straight face.</source>
        <translation>In Chiapas im Süden Mexikos wohnen Stier und Skorpion in einer Dschungellodge nahe den Ruinen von Palenque, mit feiner Küche und Brüllaffen in den Bäumen. Sie sind Gegenzeichen und beide fix: Nach einem Streit spricht keiner als Erster. Flirtet einer mit dem charmanten Manager, schweigt der andere bis zum Frühstück. Dann legen die Brüllaffen los, und keiner kann mehr ernst bleiben.</translation>
    </message>
    <message>
        <source>The archer wants to walk Scotland&apos;s West Highland Way, ninety-six miles, everything in one pack; the bull would rather have Edinburgh in August, a soft bed, and a play at the festival. Their quarrels are always about comfort, and each has called the other lazy or reckless. This time they part for a week. The archer sets off from Milngavie, happy with blisters, while the bull works through the Fringe program from a townhouse hotel. At Fort William the bull steps off the train holding dry socks, and the archer sits down on the platform to change.</source>
        <translation>Der Schütze will den West Highland Way in Schottland gehen, 154 Kilometer, alles in einem Rucksack; der Stier hätte lieber Edinburgh im August, ein weiches Bett und ein Stück beim Festival. Sie streiten stets über Komfort, und jeder hat den anderen schon faul oder leichtsinnig genannt. Diesmal trennen sie sich für eine Woche. Der Schütze bricht in Milngavie auf, glücklich mit Blasen, der Stier arbeitet sich von einem Townhouse-Hotel aus durch das Fringe-Programm. In Fort William steigt der Stier mit trockenen Socken aus dem Zug, und der Schütze setzt sich zum Wechseln auf den Bahnsteig.</translation>
    </message>
    <message>
        <source>Not a cent is wasted and not a pleasure skipped when the goat and the bull pool their money. In Vienna it pays for a guided morning at Schönbrunn, the Bruegels at the Kunsthistorisches Museum, and a coffeehouse where one slice of cake buys a table for the afternoon. The best find is a Heuriger, a winemaker&apos;s tavern at the city&apos;s edge, and after three nights running the goat figures it costs less than staying in.</source>
        <translation>Kein Cent wird verschwendet und kein Vergnügen ausgelassen, wenn Steinbock und Stier zusammenlegen. In Wien reicht es für einen geführten Vormittag in Schönbrunn, die Bruegels im Kunsthistorischen Museum und ein Kaffeehaus, wo ein Stück Kuchen den Tisch für den Nachmittag sichert. Der beste Fund ist ein Heuriger, eine Winzerschenke am Stadtrand, und nach drei Abenden in Folge errechnet der Steinbock, dass er weniger kostet, als daheimzubleiben.</translation>
    </message>
    <message>
        <source>Velvet chairs, fine dining, and a gallery or two make the bull&apos;s perfect weekend. The water bearer would trade all of it for a morning on an urban farm and an afternoon cheering a rowing race. In Copenhagen the water bearer drags the bull up CopenHill, a ski slope on the roof of a waste-to-energy plant. Up there the bull finds a bar, a view of the harbor, and a water bearer eager to explain how trash becomes heat. Dinner is at a restaurant with its own kitchen garden, chosen by the water bearer for its compost and approved by the bull, after one bite, for its carrots.</source>
        <translation>Samtsessel, feine Küche und ein, zwei Galerien: das perfekte Wochenende des Stiers. Der Wassermann tauscht all das gern gegen einen Vormittag auf einer Stadtfarm und einen Nachmittag, an dem er eine Ruderregatta anfeuert. In Kopenhagen schleppt der Wassermann den Stier auf CopenHill, eine Skipiste auf dem Dach eines Müllheizkraftwerks. Oben findet der Stier eine Bar, Blick auf den Hafen und einen Wassermann, der eifrig erklärt, wie aus Müll Wärme wird. Gegessen wird in einem Restaurant mit eigenem Küchengarten, vom Wassermann wegen des Komposts gewählt und vom Stier nach einem Bissen gebilligt, wegen der Möhren.</translation>
    </message>
    <message>
        <source>In Alpbach, a village of flower-hung chalets in the Austrian Tyrol, the bull and the fish take a family-run hotel and ride the gondola to the high meadows. They walk until the fish stops to stare at the peaks for the tenth time, then eat at whichever mountain hut the bull has judged best for strudel. The fish never knows when the last lift runs, so the bull now carries the timetable. The fish calls this romantic.</source>
        <translation>In Alpbach, einem Dorf mit blumengeschmückten Holzhäusern in Tirol, beziehen Stier und Fisch ein Familienhotel und schweben mit der Gondel zu den Almen hinauf. Sie wandern, bis der Fisch zum zehnten Mal stehen bleibt, um die Gipfel anzustarren, und kehren dann in der Hütte ein, die laut Stier den besten Strudel hat. Der Fisch weiß nie, wann die letzte Bahn fährt, also trägt der Stier inzwischen den Fahrplan bei sich. Der Fisch nennt das romantisch.</translation>
    </message>
    <message>
        <source>The twins give Seoul three days and try their ten words of Korean on everyone. They chase the cafes of Seongsu-dong, where shoemakers still work beside coffee roasters, and ride up Namsan after dark. All that talk leaves no time to book, and by night two they have nowhere to sleep. They land in a Bukchon hanok, a traditional wooden house turned guesthouse, and both later claim it was the plan.</source>
        <translation>Die Zwillinge geben Seoul drei Tage und testen ihre zehn Wörter Koreanisch an allen. Sie klappern die Cafés von Seongsu-dong ab, wo Schuhmacher noch neben Röstereien arbeiten, und fahren nachts auf den Namsan. Vor lauter Reden bleibt keine Zeit zum Buchen, und in der zweiten Nacht fehlt ein Bett. Sie landen in einem Hanok in Bukchon, einem traditionellen Holzhaus, nun Pension, und später behaupten beide, das sei der Plan gewesen.</translation>
    </message>
    <message>
        <source>The twins flit and the crab nests. In the Stockholm archipelago, some thirty thousand islands trailing out into the Baltic, that could mean a fight every morning. Instead the crab rents a red cottage on Grinda and stays put, and the twins ride the ferries to a different island each day: Finnhamn, Svartsö, a rock with one cafe. Every evening they come back on the last boat with gossip and smoked fish, and the crab has the sauna warm. On the final day the crab takes the ferry alone, and the twins stay behind to heat the sauna.</source>
        <translation>Die Zwillinge schwirren umher, der Krebs nistet. In den Stockholmer Schären, rund 30&#xa0;000 Inseln, die sich weit in die Ostsee ziehen, könnte das jeden Morgen Streit bedeuten. Stattdessen mietet der Krebs ein rotes Häuschen auf Grinda und bleibt, während die Zwillinge jeden Tag per Fähre eine andere Insel ansteuern: Finnhamn, Svartsö, einen Felsen mit einem Café. Abends kommen sie mit dem letzten Boot zurück, mit Klatsch und Räucherfisch, und der Krebs hat die Sauna angeheizt. Am letzten Tag nimmt der Krebs allein die Fähre, und die Zwillinge bleiben, um die Sauna zu heizen.</translation>
    </message>
    <message>
        <source>The lion and the twins love a crowd, and in Buenos Aires nobody goes out before midnight. By then they have found the bar hidden behind a flower shop, and the lion, dressed for tango, is twice taken for a celebrity. At the milonga, a neighborhood dance hall, a retired dentist teaches the twins three steps, but the lion, who knows none, is asked first.</source>
        <translation>Löwe und Zwillinge lieben Trubel, und in Buenos Aires geht keiner vor Mitternacht aus. Bis dahin haben sie die Geheimbar hinter einem Blumenladen gefunden, und der Löwe, im Tango-Outfit, wird zweimal für einen Promi gehalten. In der Milonga, dem Tanzsaal des Viertels, zeigt ein Zahnarzt im Ruhestand den Zwillingen drei Schritte, doch zuerst aufgefordert wird der Löwe, der keinen kann.</translation>
    </message>
    <message>
        <source>By the time they land in Lisbon, the maiden has the tram routes memorized and the twins have lost the hotel address. The twins fidget while an estuary guide names every shorebird, and the maiden wilts in the third bar in Bairro Alto. Mercury rules them both, so at least the quarrels are articulate. The baroque library at Coimbra silences them, and the twins, told that bats living in it eat the insects that eat the books, want to stay the night.</source>
        <translation>Bei der Landung in Lissabon kennt die Jungfrau die Tramlinien auswendig, die Zwillinge haben die Hoteladresse verloren. Die Zwillinge zappeln, wenn ein Guide an der Flussmündung jeden Watvogel benennt, die Jungfrau welkt in der dritten Bar im Bairro Alto. Merkur regiert beide, also streiten sie wenigstens eloquent. Die barocke Bibliothek in Coimbra macht sie stumm, und als die Zwillinge hören, dass dort Fledermäuse die Insekten fressen, die die Bücher fressen, wollen sie übernachten.</translation>
    </message>
    <message>
        <source>By day two in Hoi An, Vietnam, the twins and the scales know a tailor, a noodle cook, and half the riverfront. They cycle past rice paddies to An Bang Beach and return as the old town&apos;s silk lanterns are lit. The scales order a linen suit, fitted over three visits that make the twins friends of the tailor&apos;s family, and wear it home.</source>
        <translation>Am zweiten Tag in Hoi An, Vietnam, kennen Zwillinge und Waage einen Schneider, einen Nudelkoch und das halbe Flussufer. Sie radeln durch Reisfelder zum Strand An Bang und sind zurück, wenn die Seidenlaternen der Altstadt angehen. Die Waage bestellt einen Leinenanzug, dreimal angepasst, was die Zwillinge zu Freunden der Schneiderfamilie macht, und fliegt darin heim.</translation>
    </message>
    <message>
        <source>In Cappadocia, in central Turkey, a guide leads the twins and the scorpion down into Derinkuyu, an underground city cut deep into soft rock. The scorpion could stay all day; the twins run out of questions. In the pottery workshops of Avanos the twins chat up every craftsman, which the scorpion takes for shallow interest, until one potter, charmed, shows them both the cave where his grandfather&apos;s wheel still turns.</source>
        <translation>In Kappadokien in der Zentraltürkei führt ein Guide Zwillinge und Skorpion hinab nach Derinkuyu, einer unterirdischen Stadt, tief in weichen Fels gehauen. Der Skorpion könnte den ganzen Tag bleiben; den Zwillingen gehen die Fragen aus. In den Töpfereien von Avanos plaudern die Zwillinge mit jedem Handwerker, was der Skorpion für oberflächlich hält, bis ein bezauberter Töpfer beiden die Höhle zeigt, in der sich die Scheibe seines Großvaters noch dreht.</translation>
    </message>
    <message>
        <source>The archer has sold them on the Camino de Santiago, the last seventy miles from Sarria, and the twins make ideal pilgrims: they talk to everyone, so a fifteen-mile day takes ten hours. The archer approves every detour, however long: a chapel, an octopus lunch in Melide. They lose a night&apos;s reservation, but reach the cathedral square with forty new friends and no patience for the word &quot;itinerary.&quot;</source>
        <translation>Der Schütze hat ihnen den Jakobsweg schmackhaft gemacht, die letzten 115 Kilometer ab Sarria, und die Zwillinge sind ideale Pilger: Sie reden mit allen, also dauert eine 24-Kilometer-Etappe zehn Stunden. Der Schütze billigt jeden Umweg, egal wie lang: eine Kapelle, ein Pulpo-Essen in Melide. Eine Reservierung verfällt, doch sie erreichen den Platz vor der Kathedrale mit 40 neuen Freunden und ohne Geduld für das Wort &quot;Reiseplan&quot;.</translation>
    </message>
    <message>
        <source>In Istanbul the goat has booked an Ottoman historian for Topkapı Palace; the twins would rather chase a stranger&apos;s tip to a tavern in Kadıköy, across the Bosporus. The goat calls this flighty; the twins call the plan school. Yet the goat loves a lecture and the twins an audience, and by day three the twins are delivering the historian&apos;s lecture to strangers on the ferry.</source>
        <translation>In Istanbul bucht der Steinbock für den Topkapı-Palast einen Historiker des Osmanischen Reichs; die Zwillinge folgen lieber dem Tipp eines Fremden in eine Taverne in Kadıköy, jenseits des Bosporus. Der Steinbock nennt das flatterhaft, die Zwillinge den Plan Schulstunde. Doch der Steinbock liebt Vorträge, die Zwillinge Publikum: Am dritten Tag halten sie den Vortrag des Historikers vor Fremden auf der Fähre.</translation>
    </message>
    <message>
        <source>The twins and the water bearer start every trip with a late-night talk and a shared file of forty tabs. This summer it is Biel, in Switzerland, for its July chess festival, with a morning helping volunteers pull invasive plants by the lake. They rarely argue, except over the board: the water bearer favors absurd openings, and the twins cannot help commenting. When the water bearer enters the speed-chess event, the twins whisper advice once too often and are shown the door.</source>
        <translation>Zwillinge und Wassermann beginnen jede Reise mit einem Nachtgespräch und einer gemeinsamen Datei mit 40 Tabs. Diesen Sommer ist es Biel in der Schweiz, wegen des Schachfestivals im Juli, dazu ein Vormittag, an dem sie Freiwilligen helfen, invasive Pflanzen am See zu jäten. Sie streiten selten, außer am Brett: Der Wassermann liebt absurde Eröffnungen, und die Zwillinge müssen sie kommentieren. Als der Wassermann im Blitzturnier antritt, flüstern die Zwillinge einmal zu oft Tipps und werden vor die Tür gesetzt.</translation>
    </message>
    <message>
        <source>In Georgia, in the Caucasus, the twins and the fish let every plan bend. An hour in Tbilisi&apos;s sulfur baths turns into dinner with a family they met at the door, and they catch the minibus north a day late. At Stepantsminda the walk up to Gergeti Trinity Church is slow, and the fish says little, watching Mount Kazbek&apos;s clouds. Near the top the twins notice they alone have been talking. At supper the fish describes the climb, and the twins, for once, listen.</source>
        <translation>Im kaukasischen Georgien bleibt für Zwillinge und Fisch jeder Plan biegsam. Eine Stunde im Schwefelbad von Tiflis wird zum Abendessen mit einer Familie, die sie an der Tür trafen, und den Minibus gen Norden nehmen sie einen Tag zu spät. In Stepanzminda steigen sie langsam zur Gergeti-Dreifaltigkeitskirche auf, der Fisch sagt wenig, schaut auf die Wolken am Kasbek. Fast oben merken die Zwillinge: Nur sie haben geredet. Abends erzählt der Fisch vom Aufstieg, und die Zwillinge hören ausnahmsweise zu.</translation>
    </message>
    <message>
        <source>A parish register in County Mayo, a surname on the church wall, and a pub that says a great-grandfather still owes it money: a perfect Irish day for two crabs. They cry at the same gravestones and laugh at the same stories. A ferry across Clew Bay to Clare Island, where the pirate queen Grace O&apos;Malley is said to lie buried, fills the second day. Before leaving, they settle the old debt with a round for the house.</source>
        <translation>Ein Kirchenbuch im County Mayo, ein Familienname an der Kirchenwand und ein Pub, bei dem ein Urgroßvater angeblich noch Schulden hat: ein perfekter irischer Tag für zwei Krebse. Sie weinen an denselben Grabsteinen und lachen über dieselben Geschichten. Den zweiten Tag füllt eine Fähre über die Clew Bay nach Clare Island, wo die Piratenkönigin Grace O&apos;Malley begraben sein soll. Vor der Abreise begleichen sie die alte Schuld mit einer Runde für alle.</translation>
    </message>
    <message>
        <source>On a small ship along Croatia&apos;s coast, the lion entertains eight strangers at the captain&apos;s table, while the crab slips out on deck to watch Korčula&apos;s lights come up. The lion always comes looking, with two glasses of wine, and the crab saves a place at the rail. The Sun and the Moon keep different hours but share that one, and the lion, who never reads a map, learns every island&apos;s name from the crab.</source>
        <translation>Auf einem kleinen Schiff entlang der kroatischen Küste unterhält der Löwe acht Fremde am Kapitänstisch, während der Krebs an Deck schlüpft, um Korčulas Lichter aufgehen zu sehen. Der Löwe kommt ihn immer suchen, mit zwei Gläsern Wein, und der Krebs hält ihm einen Platz an der Reling frei. Sonne und Mond haben ihre eigenen Stunden, teilen aber diese eine, und der Löwe, der nie eine Karte liest, lernt vom Krebs den Namen jeder Insel.</translation>
    </message>
    <message>
        <source>On Ontario&apos;s Rideau Canal a rented cruiser moves at a walking pace, leaving time to chat at each lock and watch for herons. The maiden&apos;s critiques can sting, and the crab&apos;s moods baffle someone so tidy, yet both love a routine, and the water supplies one. At Jones Falls, where the gates still open by hand, the lockmaster lets them help crank, and by the top of the flight the crab has been invited home for supper.</source>
        <translation>Auf dem Rideau-Kanal in Ontario fährt ein Mietboot im Schritttempo, mit Zeit zum Plaudern an jeder Schleuse und Ausschau nach Reihern. Die Kritik der Jungfrau kann stechen, und die Launen des Krebses verwirren die Ordentliche, doch beide lieben Routine, und das Wasser liefert eine. In Jones Falls mit seinen handbetriebenen Toren lässt der Schleusenwärter sie mitkurbeln, und oben an der Schleusentreppe ist der Krebs bei ihm zum Abendessen eingeladen.</translation>
    </message>
    <message>
        <source>Lunenburg, in Nova Scotia, is small, yet these two find plenty to disagree about. The scales want its galleries and shops; the crab has booked a harbor sail at two. The scales board with three shopping bags and a minute to spare. From the water the houses line up red, yellow, and ocher along the slope, and the scales, delighted, declare the town perfectly arranged.</source>
        <translation>Lunenburg in Neuschottland ist klein, doch die beiden finden reichlich Streitstoff. Die Waage will Galerien und Läden, der Krebs hat für zwei Uhr einen Segeltörn im Hafen gebucht. Die Waage geht mit drei Einkaufstüten und einer Minute Luft an Bord. Vom Wasser aus reihen sich die Häuser rot, gelb und ocker den Hang hinauf, und die Waage erklärt die Stadt entzückt für perfekt arrangiert.</translation>
    </message>
    <message>
        <source>The scorpion booked the Hypogeum of Ħal Saflieni weeks ahead: a burial complex cut into Malta&apos;s rock some five thousand years ago, open to a few groups a day. In its chambers, where a low voice hums through the stone, the crab and the scorpion need no words. Above ground they agree on nearly everything, crowds included. Before they fly home, a water taxi carries them across the Grand Harbour from Valletta to Birgu, and halfway over the scorpion takes the crab&apos;s hand and pretends not to have.</source>
        <translation>Der Skorpion hat das Hypogäum von Ħal Saflieni Wochen im Voraus gebucht: eine Grabanlage, vor rund 5000 Jahren in Maltas Fels gehauen und nur wenigen Gruppen am Tag zugänglich. In den Kammern, wo eine tiefe Stimme durch den Stein summt, brauchen Krebs und Skorpion keine Worte. Über der Erde sind sie sich fast in allem einig, Menschenmassen eingeschlossen. Vor dem Heimflug bringt sie ein Wassertaxi über den Grand Harbour von Valletta nach Birgu, und auf halber Strecke nimmt der Skorpion die Hand des Krebses und tut, als wäre nichts.</translation>
    </message>
    <message>
        <source>On the state ferry up Alaska&apos;s Inside Passage, the crab claims a chair in the heated solarium for the whole trip, and the archer knows the crew by Juneau. In Skagway the archer hikes up to Lower Dewey Lake while the crab lingers over the gold rush exhibits, and the archer&apos;s loud remark about dusty photographs stings. The apology comes on the way south, just as a humpback surfaces off the bow. The crab forgives before the whale has dived.</source>
        <translation>Auf der Staatsfähre durch Alaskas Inside Passage erobert der Krebs für die ganze Fahrt einen Stuhl im beheizten Solarium, und bis Juneau kennt der Schütze die Crew. In Skagway wandert der Schütze zum Lower Dewey Lake, während der Krebs bei den Goldrausch-Ausstellungen verweilt, und des Schützen laute Bemerkung über staubige Fotos kränkt. Die Entschuldigung kommt auf dem Weg nach Süden, als vor dem Bug ein Buckelwal auftaucht. Der Krebs verzeiht, bevor der Wal abgetaucht ist.</translation>
    </message>
    <message>
        <source>Boston fits the crab and the goat almost too well: the Freedom Trail end to end, a ferry to Fort Warren in the harbor, and dinner at the hotel where Boston cream pie was invented. Trouble starts over who holds the map, and soon the goat&apos;s timetable has run into the crab&apos;s need to linger. Calm returns aboard the USS Constitution, where a sailor in a War of 1812–era uniform explains the rigging and neither of them is in charge.</source>
        <translation>Boston passt fast zu gut zu Krebs und Steinbock: der Freedom Trail von Anfang bis Ende, eine Fähre zum Fort Warren im Hafen und Dinner im Hotel, wo die Boston Cream Pie erfunden wurde. Ärger beginnt mit der Frage, wer die Karte hält, und bald prallt der Zeitplan des Steinbocks auf die Muße des Krebses. Ruhe kehrt an Bord der USS Constitution ein, wo ein Matrose in Uniform aus dem Krieg von 1812 die Takelage erklärt und keiner von beiden das Sagen hat.</translation>
    </message>
    <message>
        <source>The crab has come to stand in the Garden of the Missing at the American Cemetery in Normandy, where a great-uncle&apos;s name is carved, and the water bearer has one condition: they go by bicycle. So they ride the D-Day coast from Utah Beach, the water bearer explaining how the Channel&apos;s tides could one day light a city, the crab quieter with every mile. At the gate the talk stops. The water bearer finds the name first and stands back, saying nothing, until the crab is ready.</source>
        <translation>Der Krebs will im Garten der Vermissten auf dem amerikanischen Friedhof in der Normandie stehen, wo der Name eines Großonkels eingemeißelt ist, und der Wassermann stellt eine Bedingung: mit dem Fahrrad. So radeln sie die D-Day-Küste ab Utah Beach entlang, der Wassermann erklärt, wie die Gezeiten des Ärmelkanals eines Tages eine Stadt beleuchten könnten, der Krebs wird mit jedem Kilometer stiller. Am Tor verstummt das Gespräch. Der Wassermann findet den Namen zuerst und tritt wortlos zurück, bis der Krebs bereit ist.</translation>
    </message>
    <message>
        <source>The crab and the fish rarely need to explain a mood to each other, which makes a week on a small sailboat easy. With a skipper at the helm in Greece&apos;s Ionian Islands, they snorkel clear coves off Ithaca and climb to a hill village for honey. Alike in most things, they even agree that someone else should choose the anchorage. The skipper obliges with a bay that has one taverna and one free table.</source>
        <translation>Krebs und Fisch müssen einander selten Stimmungen erklären, also fällt eine Woche auf einem kleinen Segelboot leicht. Mit Skipper am Ruder schnorcheln sie auf Griechenlands Ionischen Inseln in klaren Buchten vor Ithaka und steigen für Honig in ein Bergdorf hinauf. Fast in allem gleich, finden sogar beide, ein anderer solle den Ankerplatz wählen. Der Skipper tut ihnen den Gefallen: eine Bucht mit einer Taverne und einem freien Tisch.</translation>
    </message>
    <message>
        <source>Only one of them can have the window seat, and the flight to Melbourne has barely left the gate before that is settled, for now. The city answers every lion wish: a suite above the Yarra River and a race-day train out to Flemington on the first Tuesday in November for the Melbourne Cup, in hats that took a month to choose. Two lions can turn a hat into a rivalry, and each privately believes the other&apos;s is bigger. When a fashion judge stops to admire one hat, its owner points proudly at the other.</source>
        <translation>Nur einer kann den Fensterplatz haben, und kaum hat der Flug nach Melbourne das Gate verlassen, ist das geklärt, fürs Erste. Die Stadt erfüllt jeden Löwenwunsch: eine Suite über dem Yarra und am ersten Dienstag im November der Zug zur Rennbahn Flemington zum Melbourne Cup, mit Hüten, deren Auswahl einen Monat dauerte. Zwei Löwen machen aus einem Hut eine Rivalität, und jeder glaubt insgeheim, der des anderen sei größer. Als ein Modejuror stehen bleibt, um einen Hut zu bewundern, zeigt dessen Besitzer stolz auf den anderen.</translation>
    </message>
    <message>
        <source>The lion has booked the luxury train to Machu Picchu, brunch included; the maiden has read four books on Inca stonework and hired the guide who wrote one. Between courses the lion teases the maiden about all that reading, yet the reading is what makes the grand plans work: entry tickets for the right hour, the right circuit, and the right light. By the time they reach the Temple of the Sun, the lion is the one asking for footnotes.</source>
        <translation>Der Löwe hat den Luxuszug nach Machu Picchu gebucht, Brunch inklusive; die Jungfrau hat vier Bücher über Inka-Mauerwerk gelesen und den Guide engagiert, der eines davon schrieb. Zwischen den Gängen neckt der Löwe die Jungfrau mit ihrer Lektüre, doch erst die Lektüre lässt die großen Pläne aufgehen: Tickets für die richtige Stunde, der richtige Rundgang, das richtige Licht. Am Sonnentempel ist es der Löwe, der nach Fußnoten fragt.</translation>
    </message>
    <message>
        <source>On the promenade in Cannes, in matching sunglasses, the lion and the scales could pass for film festival guests. A private beach in the morning, boutiques after lunch, and a dinner table in full view need no planning. They flatter each other and save their rivalry for two questions: who pays, and whose linen shirt draws more looks on the Croisette. The scales win the second. The lion wins the first by paying.</source>
        <translation>Auf der Promenade von Cannes, mit passenden Sonnenbrillen, könnten Löwe und Waage als Festivalgäste durchgehen. Privatstrand am Morgen, Boutiquen nach dem Lunch, abends ein Tisch auf dem Präsentierteller: Das braucht keine Planung. Sie schmeicheln einander und heben ihre Rivalität für zwei Fragen auf: Wer zahlt, und wessen Leinenhemd erntet auf der Croisette mehr Blicke? Die zweite gewinnt die Waage. Die erste gewinnt der Löwe, indem er zahlt.</translation>
    </message>
    <message>
        <source>The lion and the scorpion rarely give up a plan, and both bring one to Bali. The lion has picked the resort everyone is posting about; the scorpion, the rainforest of West Bali National Park with a ranger, and an eco-lodge down a dirt road. A week of sparring follows. It ends at four in the morning on a guided climb of Mount Batur, which the lion agreed to only for the photos. At the crater rim, as the sun comes up, the lion forgets to take any.</source>
        <translation>Löwe und Skorpion geben selten einen Plan auf, und beide bringen einen nach Bali mit. Der Löwe hat das Resort gewählt, von dem gerade alle posten; der Skorpion den Regenwald des West-Bali-Nationalparks mit Ranger und eine Öko-Lodge am Ende einer Sandpiste. Es folgt eine Woche Geplänkel. Sie endet um vier Uhr morgens bei einem geführten Aufstieg auf den Batur, dem der Löwe nur wegen der Fotos zugestimmt hat. Am Kraterrand, als die Sonne aufgeht, vergisst der Löwe, auch nur eines zu machen.</translation>
    </message>
    <message>
        <source>The lion and the archer say yes before anyone has finished the question, which is how they end up in a suite at Lake Louise, in the Canadian Rockies, with bear spray on the archer&apos;s belt. The trail to the Plain of Six Glaciers is brisk, and the lion keeps up, silk scarf knotted, on the promise of a teahouse near the end. The archer remarks that silk is no match for a glacier wind, and the lion pulls it tighter. They laugh loudly and match strides all the way to the teahouse, where the lion, windblown and magnificent, buys tea and cake for every hiker on the porch.</source>
        <translation>Löwe und Schütze sagen Ja, bevor jemand die Frage zu Ende gestellt hat, und so landen sie in einer Suite am Lake Louise in den kanadischen Rocky Mountains, mit Bärenspray am Gürtel des Schützen. Auf dem Weg zur Plain of Six Glaciers geht es zügig voran, und der Löwe hält mit, Seidenschal geknotet, angetrieben vom versprochenen Teehaus kurz vor dem Ende. Der Schütze bemerkt, Seide sei einem Gletscherwind nicht gewachsen, und der Löwe zieht den Schal fester. Sie lachen laut und halten Schritt bis zum Teehaus, wo der Löwe, zerzaust und prächtig, allen Wanderern auf der Veranda Tee und Kuchen spendiert.</translation>
    </message>
    <message>
        <source>The lion and the goat like the same grand hotels, so Budapest starts well: a room in the Gresham Palace, a morning inside the Parliament, and coffee in the gilded New York Café. Only money chills the mood. The goat reads every check line by line, which the lion finds unbearably petty. Yet the private boat on the Danube for their final evening was the goat&apos;s idea, paid for in advance so that the lion would never see the price.</source>
        <translation>Löwe und Steinbock mögen dieselben Grandhotels, also beginnt Budapest gut: ein Zimmer im Gresham-Palast, ein Vormittag im Parlament und Kaffee im vergoldeten New York Café. Nur das Geld kühlt die Stimmung. Der Steinbock prüft jede Rechnung Zeile für Zeile, was der Löwe unerträglich kleinlich findet. Doch das private Boot auf der Donau am letzten Abend war die Idee des Steinbocks, im Voraus bezahlt, damit der Löwe den Preis nie sieht.</translation>
    </message>
    <message>
        <source>The lion&apos;s velvet ropes mean little to the water bearer, who came to Kona to hand out water at mile twenty-five of the Ironman marathon. They puzzle each other, and this trip works by accident: near midnight the lion turns up at the finish on Ali&apos;i Drive in a sequined jacket, cheering louder than anyone for the last runners in. Walking back from the aid station, the water bearer hears the roar and knows exactly whose it is.</source>
        <translation>Die Samtkordeln des Löwen bedeuten dem Wassermann wenig, der nach Kona gekommen ist, um beim Marathon des Ironman bei Kilometer 40 Wasser auszuschenken. Sie geben einander Rätsel auf, und diese Reise gelingt durch Zufall: Gegen Mitternacht taucht der Löwe im Paillettensakko im Ziel auf dem Ali&apos;i Drive auf und jubelt den letzten Läufern lauter zu als alle. Auf dem Rückweg von der Verpflegungsstation hört der Wassermann das Brüllen und weiß genau, wessen es ist.</translation>
    </message>
    <message>
        <source>On Hvar, off Croatia&apos;s Dalmatian coast, the fish&apos;s ideal day starts with a boat to the Blue Cave on Biševo, where the water glows electric blue; the lion&apos;s runs from noon on the harbor&apos;s most photographed terrace to music past midnight. By midweek the lion&apos;s need for an audience has worn the fish out. Still, the fish adores the lion&apos;s warmth, and the lion, who loves being adored, wants the fish in every photo from that terrace.</source>
        <translation>Auf Hvar vor Kroatiens dalmatinischer Küste beginnt der ideale Tag des Fischs mit einem Boot zur Blauen Grotte auf Biševo, wo das Wasser elektrisch blau leuchtet; der des Löwen reicht von mittags auf der meistfotografierten Terrasse am Hafen bis zu Musik nach Mitternacht. Bis Wochenmitte hat das Publikumsbedürfnis des Löwen den Fisch erschöpft. Doch der Fisch vergöttert die Wärme des Löwen, und der Löwe, der gern vergöttert wird, will den Fisch auf jedem Terrassenfoto.</translation>
    </message>
    <message>
        <source>Color-coded packing lists and a platform reached twenty minutes early are bliss, not fuss, for two maidens, and Switzerland rewards them: the trains leave at the same minutes every hour. In Bern they visit Einstein&apos;s old apartment, now a museum; at the Aletsch Glacier a guide explains how fast the ice is shrinking. Mercury makes them sharp critics, and every meal risks a review. Breakfast at a farm above the glacier goes unreviewed, both notebooks shut.</source>
        <translation>Farbcodierte Packlisten und 20 Minuten zu früh am Bahnsteig: Für zwei Jungfrauen ist das Glück, kein Getue, und die Schweiz belohnt sie, denn die Züge fahren jede Stunde zur selben Minute. In Bern besuchen sie Einsteins alte Wohnung, heute ein Museum; am Aletschgletscher erklärt ein Guide, wie schnell das Eis schwindet. Merkur schärft ihren kritischen Blick, und jede Mahlzeit riskiert eine Rezension. Das Frühstück auf einem Hof über dem Gletscher bleibt unrezensiert, beide Notizbücher zu.</translation>
    </message>
    <message>
        <source>Good manners and a tidy plan matter to both the maiden and the scales. On Spain&apos;s Menorca they walk the Camí de Cavalls, an old bridle path around the island, a stage a day, water stops marked in the maiden&apos;s neat hand, and swim in a new white-sand cove each afternoon. They seldom quarrel, though the plan never allows a second swim. At Cala Macarella the scales float so long that the maiden, sighing, rewrites the afternoon.</source>
        <translation>Jungfrau und Waage lieben gute Manieren und ordentliche Pläne. Auf dem spanischen Menorca wandern sie den Camí de Cavalls, einen alten Reitweg um die Insel, täglich eine Etappe, Wasserstellen in der sauberen Schrift der Jungfrau markiert, und baden jeden Nachmittag in einer neuen weißen Sandbucht. Sie streiten selten, doch der Plan sieht nie ein zweites Bad vor. In der Cala Macarella treibt die Waage so lange, dass die Jungfrau seufzend den Nachmittag umschreibt.</translation>
    </message>
    <message>
        <source>Much of Borneo&apos;s wildlife waits for nightfall, so the scorpion books a guided night walk in Malaysian Sabah. Under the leaves they find stick insects longer than a hand and a frog no bigger than a thumbnail. Between the maiden&apos;s eye for detail and the scorpion&apos;s nose for the hidden, they spot more than either would alone. At dusk on the Kinabatangan River, proboscis monkeys crash through the trees. The maiden fills a notebook with sketches, skipping only a spider too large to look at for long.</source>
        <translation>Ein Großteil der Tierwelt Borneos wartet auf die Nacht, also bucht der Skorpion im malaysischen Sabah eine geführte Nachtwanderung. Unter den Blättern finden sie Stabschrecken, länger als eine Hand, und einen Frosch, nicht größer als ein Daumennagel. Mit dem Detailblick der Jungfrau und dem Gespür des Skorpions fürs Verborgene sehen sie mehr als jeder allein. In der Abenddämmerung am Kinabatangan brechen Nasenaffen durch die Bäume. Die Jungfrau füllt ein Notizbuch mit Skizzen und lässt nur eine Spinne aus, zu groß, um sie lange anzusehen.</translation>
    </message>
    <message>
        <source>The archer would set off with a backpack and no plan beyond the first night, a thought that keeps the maiden awake. Both are mutable, though, and bend more than they admit, so they walk the Coast to Coast across northern England, about 190 miles, with every bed-and-breakfast reserved and a pub supper most nights. They argue only over shortcuts. Custom says to carry a pebble from St. Bees to the North Sea; at Robin Hood&apos;s Bay the archer&apos;s pocket is empty, and the maiden produces a spare.</source>
        <translation>Der Schütze würde mit Rucksack und ohne Plan über die erste Nacht hinaus losziehen, ein Gedanke, der die Jungfrau wach hält. Doch beide sind bewegliche Zeichen und biegsamer, als sie zugeben, also laufen sie den Coast to Coast Walk durch Nordengland, rund 300 Kilometer, jedes Bed and Breakfast reserviert, fast jeden Abend Pub-Essen. Sie streiten nur über Abkürzungen. Der Brauch will, dass man einen Kiesel von St. Bees bis zur Nordsee trägt; in Robin Hood&apos;s Bay ist die Tasche des Schützen leer, und die Jungfrau zückt einen Ersatz.</translation>
    </message>
    <message>
        <source>Both pack a week early and weigh their bags twice, and neither finds this odd. In Kyoto the goat books a tea ceremony lesson and a ryokan, a traditional inn, with a cypress bath; the maiden finds a Zen temple that teaches meditation in English, where a monk silently corrects their posture. Only the ten-course dinner at the ryokan strains their thrift. The goat declares it earned, and the maiden, having checked the arithmetic, agrees.</source>
        <translation>Beide packen eine Woche vorher, wiegen das Gepäck zweimal und finden das nicht seltsam. In Kyoto bucht der Steinbock eine Teezeremonie-Stunde und ein Ryokan, ein traditionelles Gasthaus, mit Zypressenholzbad; die Jungfrau findet einen Zen-Tempel, mit Meditation auf Englisch, wo ein Mönch wortlos ihre Haltung korrigiert. Nur das Zehn-Gänge-Menü im Ryokan strapaziert ihre Sparsamkeit. Der Steinbock nennt es verdient, und die Jungfrau rechnet nach und stimmt zu.</translation>
    </message>
    <message>
        <source>The maiden and the water bearer have little in common until someone mentions rewilding. In July, New Zealand&apos;s planting season, they join volunteers near Lake Wanaka to set native seedlings into a bare hillside, the maiden tallying every tray, the water bearer picturing the forest in thirty years. On their day off, at Cardrona, the water bearer teaches the maiden to snowplow down the beginners&apos; slope. The water bearer will not drop an idea, and the maiden cannot stop improving one: by Friday the tally sheet has become a planting guide for newcomers.</source>
        <translation>Jungfrau und Wassermann haben wenig gemeinsam, bis jemand Rewilding erwähnt. Im Juli, Neuseelands Pflanzzeit, setzen sie mit Freiwilligen am Lake Wanaka heimische Setzlinge in einen kahlen Hang, die Jungfrau zählt jede Pflanzschale, der Wassermann sieht schon den Wald in 30 Jahren. An ihrem freien Tag in Cardrona bringt der Wassermann der Jungfrau auf dem Anfängerhang den Schneepflug bei. Der Wassermann lässt keine Idee fallen, und die Jungfrau kann nicht aufhören, eine zu verbessern: Bis Freitag ist aus der Zählliste eine Pflanzanleitung für Neulinge geworden.</translation>
    </message>
    <message>
        <source>The maiden and the fish see the same valley differently. In Slovenia&apos;s Soča Valley the maiden prints a schedule: the Kobarid museum, on the battle in Hemingway&apos;s A Farewell to Arms, at ten; World War I trenches at noon; a river walk at four. The fish wants the whole day on the river, rafting the green Soča with a guide from Bovec. The maiden gives in once, joins the raft, and laughs first when a wave soaks the schedule.</source>
        <translation>Jungfrau und Fisch sehen dasselbe Tal verschieden. Im slowenischen Soča-Tal druckt die Jungfrau einen Zeitplan: um zehn das Museum in Kobarid zur Schlacht aus Hemingways Roman In einem andern Land, um zwölf Schützengräben des Ersten Weltkriegs, um vier ein Uferspaziergang. Der Fisch will den ganzen Tag mit einem Guide aus Bovec auf der grünen Soča raften. Die Jungfrau gibt einmal nach, steigt ins Boot und lacht als Erste, als eine Welle den Zeitplan durchnässt.</translation>
    </message>
    <message>
        <source>Choosing a restaurant on their first night in Cartagena, Colombia, takes the scales forty minutes, three menus, and a second lap of the walled city. After that the week falls into a rhythm: a boat to the Rosario Islands, an afternoon choosing between two bags woven by Wayuu artisans, and dinner under bougainvillea. Both Venus-ruled, they have perfect taste and a horror of insisting on it. The first night&apos;s waiter, who has watched them all week, now simply brings two plates of the day&apos;s catch.</source>
        <translation>Am ersten Abend in Cartagena, Kolumbien, kostet die Restaurantwahl die Waagen 40 Minuten, drei Speisekarten und eine zweite Runde durch die ummauerte Altstadt. Danach findet die Woche ihren Rhythmus: ein Boot zu den Rosario-Inseln, ein Nachmittag, um zwischen zwei Wayuu-Webtaschen zu wählen, und Abendessen unter Bougainvilleen. Als Venuskinder haben beide perfekten Geschmack und ein Grauen davor, darauf zu bestehen. Der Kellner vom ersten Abend, der sie die ganze Woche beobachtet hat, bringt inzwischen einfach zweimal den Fang des Tages.</translation>
    </message>
    <message>
        <source>In Marrakech the scales could spend a day in the souks, haggling with perfect manners for a rug and chatting so warmly with one merchant that the scorpion wonders what else is being negotiated. The scorpion wants the city tourists miss: a riad, an old house around a garden, behind an unmarked door; a hammam&apos;s steam room; and a guide who knows which courtyard once hid a poet. Venus loves the surface of things, Pluto what lies beneath. Flying home, the scorpion carries the rug and says nothing about the price.</source>
        <translation>In Marrakesch könnte die Waage einen Tag lang in den Souks mit vollendeten Manieren um einen Teppich feilschen und mit einem Händler so warm plaudern, dass der Skorpion rätselt, was da noch verhandelt wird. Der Skorpion will die Stadt, die Touristen verpassen: ein Riad, ein altes Haus um einen Garten, hinter einer namenlosen Tür; das Dampfbad eines Hammams; einen Guide, der weiß, welcher Hof einst einen Dichter verbarg. Venus liebt die Oberfläche der Dinge, Pluto ihre Tiefe. Auf dem Heimflug trägt der Skorpion den Teppich und schweigt über den Preis.</translation>
    </message>
    <message>
        <source>Both collect people, and on a ferry through Greece&apos;s Cyclades they befriend half the deck before Paros. The archer, with one backpack, is alarmed by the scales&apos; suitcase of outfits, one per island. They keep each other talking, though the archer&apos;s bluntness can bruise the scales&apos; grace before coffee. On Naxos the archer climbs Mount Zas and comes down with three hikers in tow, whom the scales invite to dinner. When the night ferry sails, all five are on it.</source>
        <translation>Beide sammeln Menschen, und auf einer Fähre durch Griechenlands Kykladen freunden sie sich vor Paros mit dem halben Deck an. Den Schützen mit nur einem Rucksack entsetzt der Koffer der Waage: ein Outfit pro Insel. Sie reden ohne Pause, auch wenn die Direktheit des Schützen die Anmut der Waage vor dem Kaffee kränken kann. Auf Naxos steigt der Schütze auf den Zas und kommt mit drei Wanderern im Schlepptau zurück, die die Waage zum Essen einlädt. Als die Nachtfähre ablegt, sind alle fünf an Bord.</translation>
    </message>
    <message>
        <source>The scales and the goat both want the best; they differ on what it is. In Florence the goat books four hours in the Uffizi with an art historian and a palazzo hotel with frescoed ceilings, leaving the scales to ask where the shops of Via Tornabuoni fit in. Each expects to lead, and by the third breakfast the goat has called the shopping frivolous and heard the tour called stiff. They make peace at the leather school in the friary of Santa Croce, where the goat, who came only to wait, takes notes on tanning.</source>
        <translation>Waage und Steinbock wollen beide das Beste; sie sind sich nur uneins, was das ist. In Florenz bucht der Steinbock vier Stunden in den Uffizien mit einem Kunsthistoriker und ein Palazzo-Hotel mit Freskendecken, und die Waage fragt, wo da die Läden der Via Tornabuoni bleiben. Jeder will führen, und beim dritten Frühstück hat der Steinbock das Shoppen frivol genannt und sich anhören müssen, die Führung sei steif. Frieden schließen sie in der Lederschule im Kloster von Santa Croce, wo der Steinbock, der nur zum Warten mitkam, Notizen zum Gerben macht.</translation>
    </message>
    <message>
        <source>From Rio&apos;s airport to their hotel in Ipanema, the scales and the water bearer never stop talking. The water bearer signs them up for a footvolley class on the sand, volleyball without hands, and the scales, who came to lie in the sun, show the softer touch. Another morning a guide leads them up through the Tijuca Forest, replanted by hand from the 1860s on hills stripped for coffee, and the water bearer wants the story of every tree. The week ends on the rocks at Arpoador, where the crowd applauds the sunset and the scales applaud the crowd.</source>
        <translation>Vom Flughafen in Rio bis zum Hotel in Ipanema reden Waage und Wassermann ununterbrochen. Der Wassermann meldet sie zu einem Footvolley-Kurs am Strand an, Volleyball ohne Hände, und die Waage, die zum Sonnenbaden kam, zeigt das feinere Gefühl. An einem anderen Morgen führt ein Guide sie hinauf durch den Tijuca-Wald, ab den 1860er-Jahren von Hand auf Hügeln aufgeforstet, die für Kaffee gerodet worden waren, und der Wassermann will die Geschichte jedes Baums hören. Die Woche endet auf den Felsen von Arpoador, wo die Menge dem Sonnenuntergang applaudiert und die Waage der Menge.</translation>
    </message>
    <message>
        <source>Neither the scales nor the fish enjoys deciding, so a friend tired of waiting books their flights to Sri Lanka. They browse the shops inside Galle Fort, spend an hour in a handloom workshop watching sarongs come off the loom, and ride the slow train up to the tea country around Ella. One morning the fish learns to stand on a surfboard at Weligama, a beach made for beginners. They fly home with a small canvas of tea terraces, bought on the last afternoon after much polite debate.</source>
        <translation>Weder Waage noch Fisch entscheiden gern, also bucht ein Freund, des Wartens müde, ihre Flüge nach Sri Lanka. Sie stöbern in den Läden im Fort von Galle, sehen eine Stunde lang in einer Handweberei zu, wie Sarongs vom Webstuhl kommen, und fahren mit dem langsamen Zug hinauf ins Teeland um Ella. Eines Morgens lernt der Fisch in Weligama, einem Strand wie gemacht für Anfänger, auf dem Surfbrett zu stehen. Sie fliegen heim mit einem kleinen Bild von Teeterrassen, gekauft am letzten Nachmittag nach langer höflicher Debatte.</translation>
    </message>
    <message>
        <source>Secrets draw the scorpions the way beaches draw other travelers, and Mexico&apos;s Yucatán keeps many underground. Experienced divers, they book a guided cavern dive in a cenote, a flooded sinkhole, where light falls in long blue shafts, then spend a day at a Maya site half hidden by jungle. They keep secrets from each other too: on separate mornings each buys the other the same carved jaguar from the same stall in Valladolid, and both gifts come out on the last night.</source>
        <translation>Geheimnisse ziehen die Skorpione an wie Strände andere Reisende, und Mexikos Yucatán hütet viele unter der Erde. Die erfahrenen Taucher buchen einen geführten Cavern-Tauchgang in einer Cenote, einer gefluteten Doline mit langen blauen Lichtstrahlen, dann einen Tag an einer halb vom Dschungel verborgenen Maya-Stätte. Auch voreinander haben sie Geheimnisse: An verschiedenen Morgen kauft jeder dem anderen denselben geschnitzten Jaguar am selben Stand in Valladolid; am letzten Abend tauchen beide Geschenke auf.</translation>
    </message>
    <message>
        <source>Laos, north to south, a month and two backpacks: the archer and the scorpion agree on it in one evening. They take the slow boat down the Mekong to Luang Prabang, climb Mount Phousi at sunset, and hire a boatman for the Kong Lor cave, a river almost five miles long under a mountain. The archer tells their story to every guesthouse owner, to the private scorpion&apos;s dismay. The road makes a team of them anyway, and by the Four Thousand Islands in the far south the scorpion is telling strangers about Kong Lor.</source>
        <translation>Laos von Nord nach Süd, ein Monat und zwei Rucksäcke: Darauf einigen sich Schütze und Skorpion an einem Abend. Sie nehmen das Slowboat den Mekong hinab nach Luang Prabang, steigen bei Sonnenuntergang auf den Phousi und heuern einen Bootsmann für die Kong-Lor-Höhle an, einen fast acht Kilometer langen Fluss unter einem Berg. Der Schütze erzählt ihre Geschichte jedem Pensionswirt, zum Leidwesen des verschlossenen Skorpions. Die Straße macht trotzdem ein Team aus ihnen, und bei den Viertausend Inseln im tiefen Süden erzählt der Skorpion Fremden von Kong Lor.</translation>
    </message>
    <message>
        <source>Crowds hold no charm for either, so the scorpion and the goat plan Egypt with rare ease: the Pyramids of Giza with an Egyptologist, because the goat insists, then south into quiet. They spend a week on the Nile aboard a dahabiya, a sailing houseboat with eight cabins, and hire a guide in the Valley of the Kings who knows which painted tombs are open that season. In Luxor two strong wills clash over the pace. Yet on the veranda of the Old Cataract Hotel in Aswan, as the small sailboats called feluccas tack home, the goat has left the schedule upstairs.</source>
        <translation>Beide meiden Massen, also planen Skorpion und Steinbock Ägypten mit seltener Leichtigkeit: die Pyramiden von Gizeh mit einem Ägyptologen, auf Drängen des Steinbocks, dann südwärts in die Stille. Eine Woche reisen sie auf dem Nil in einer Dahabiya, einem Segelhausboot mit acht Kabinen, und nehmen im Tal der Könige einen Guide, der weiß, welche bemalten Gräber in dieser Saison offen sind. In Luxor prallen zwei starke Willen beim Tempo aufeinander. Doch auf der Veranda des Old Cataract Hotel in Assuan, während Feluken, die kleinen Segelboote, heimkreuzen, hat der Steinbock den Zeitplan oben gelassen.</translation>
    </message>
    <message>
        <source>Once the scorpion or the water bearer decides something, it stays decided, and in Iceland they want different things. The water bearer has entered the Reykjavík half marathon; the scorpion came for a guided trip into the ice cave under the Katla glacier. The real argument is over time together. It ends on race day, when the scorpion, who swore to sleep in, waits at the finish with a sign lettered in Icelandic by the hotel clerk. That evening they soak in the warm river at Reykjadalur, and neither brings up tomorrow.</source>
        <translation>Haben Skorpion oder Wassermann einmal etwas beschlossen, bleibt es dabei, und in Island wollen sie Verschiedenes. Der Wassermann hat sich für den Halbmarathon in Reykjavík angemeldet; der Skorpion kam für eine geführte Tour in die Eishöhle unter dem Katla-Gletscher. Der eigentliche Streit geht um gemeinsame Zeit. Er endet am Renntag, als der Skorpion, der schwor, er werde ausschlafen, im Ziel mit einem Schild wartet, das der Hotelportier auf Isländisch beschriftet hat. Am Abend baden sie im warmen Fluss von Reykjadalur, und keiner spricht von morgen.</translation>
    </message>
    <message>
        <source>On Yakushima, an island of mist and ancient cedars off southern Japan, the scorpion and the fish find the quiet both came for. With a guide they walk ten hours, there and back, to see Jomon Sugi, a cedar thought to be thousands of years old, through moss of a green the fish has no word for. The scorpion sets the pace too firmly at first, and twice the guide waits while the fish watches macaques by the trail. Their best hour is at low tide, in a hot spring among the shore rocks that appears only when the sea draws back; they stay until the water returns.</source>
        <translation>Auf Yakushima, einer Insel aus Nebel und uralten Zedern vor Südjapan, finden Skorpion und Fisch die Ruhe, für die beide gekommen sind. Mit einem Guide wandern sie zehn Stunden, hin und zurück, zum Jomon Sugi, einer Zeder, die Tausende Jahre alt sein soll, durch Moos in einem Grün, für das der Fisch kein Wort hat. Anfangs gibt der Skorpion das Tempo zu streng vor, und zweimal wartet der Guide, während der Fisch Makaken am Weg beobachtet. Ihre schönste Stunde kommt bei Ebbe, in einer heißen Quelle zwischen den Uferfelsen, die nur auftaucht, wenn das Meer zurückweicht; sie bleiben, bis das Wasser wiederkommt.</translation>
    </message>
    <message>
        <source>Patagonia sounds to the archers like an invitation, and they accept before checking the calendar. They wash up in El Chaltén, Argentina&apos;s trekking capital, where trails leave from the end of the main street and no one asks for a plan. The budget is gone by week two, much of it on dinners for strangers, and neither minds. The only hazard is falling in with different groups and setting off on different hikes; a nightly meeting at the bakery keeps them together. They reach Laguna de los Tres under Fitz Roy with a tent pole splinted in duct tape and a dispute over who spotted the condor first.</source>
        <translation>Patagonien klingt für die Schützen wie eine Einladung, und sie nehmen an, bevor sie in den Kalender schauen. Sie stranden in El Chaltén, Argentiniens Trekking-Hauptstadt, wo die Wege am Ende der Hauptstraße beginnen und niemand nach einem Plan fragt. In Woche zwei ist das Budget weg, großteils für Essen mit eingeladenen Fremden, und keinen stört es. Einzige Gefahr: mit verschiedenen Gruppen zu verschiedenen Touren aufzubrechen; ein abendliches Treffen in der Bäckerei hält sie zusammen. Sie erreichen die Laguna de los Tres unter dem Fitz Roy mit einer Zeltstange, mit Panzerband geschient, und einem Streit darüber, wer den Kondor zuerst gesehen hat.</translation>
    </message>
    <message>
        <source>The goat&apos;s plan fills a binder; the archer&apos;s objections fill one evening. The archer holds out for summits and loose days, the goat for a famous destination, a guide versed in its history, and a good bed every night. Bhutan, where visitors need a guide for most of the country, pleases the goat and chafes the archer, who keeps asking to walk the next stretch. They settle on lodges and fortress monasteries with a three-day trek in the middle. Last of all they climb to Tiger&apos;s Nest, the monastery on a cliff above Paro, and the goat, who never changes pace, reaches the gate first.</source>
        <translation>Der Plan des Steinbocks füllt einen Ordner, die Einwände des Schützen einen Abend. Der Schütze pocht auf Gipfel und freie Tage, der Steinbock auf ein berühmtes Ziel, einen geschichtskundigen Guide und jede Nacht ein gutes Bett. Bhutan, wo Besucher für den größten Teil des Landes einen Guide brauchen, gefällt dem Steinbock und nervt den Schützen, der ständig fragt, ob er das nächste Stück laufen darf. Sie einigen sich auf Lodges und Klosterburgen mit einem dreitägigen Trek in der Mitte. Zuletzt steigen sie zum Tigernest auf, dem Kloster an einer Klippe über Paro, und der Steinbock, der nie das Tempo wechselt, ist als Erster am Tor.</translation>
    </message>
    <message>
        <source>The archer and the water bearer set out with no itinerary and no wish for one. In the west of Ireland they walk the Burren Way between farmhouse bed-and-breakfasts, the water bearer quizzing farmers whose winter grazing on the limestone keeps the wildflowers thriving. One Sunday the pub&apos;s regulars, by now on first-name terms with the archer, take them to a hurling match in a village field, and the water bearer is converted within ten minutes. Before they leave, the water bearer owns a hurley, the ash stick of the game, and has looked up the nearest club.</source>
        <translation>Schütze und Wassermann brechen ohne Reiseplan auf und wollen auch keinen. Im Westen Irlands wandern sie den Burren Way von einem Bed and Breakfast auf dem Bauernhof zum nächsten, und der Wassermann löchert Bauern, deren Winterbeweidung auf dem Kalkstein die Wildblumen gedeihen lässt. An einem Sonntag nehmen die Stammgäste des Pubs, mit dem Schützen längst per Du, die beiden zu einem Hurling-Spiel auf einer Dorfwiese mit, und der Wassermann ist binnen zehn Minuten bekehrt. Vor der Abreise besitzt er einen Hurley, den Eschenschläger des Spiels, und hat den nächsten Verein herausgesucht.</translation>
    </message>
    <message>
        <source>Jupiter rules the archer and co-rules the fish, and they share a generous, wandering spirit. In April it takes them up to Nepal&apos;s Annapurna Sanctuary with the guide trekkers there must now hire. The archer would cover two stages a day and make friends in every lodge; the fish would rather linger under the flowering rhododendrons and watch the evening light turn Machapuchare, the peak called Fishtail, pink. At Chhomrong the fish asks for a rest day, and that afternoon of tea, cards with the guide, and clouds lifting off Annapurna South becomes the archer&apos;s best memory of the trek.</source>
        <translation>Jupiter ist Herrscher des Schützen und Mitherrscher des Fischs; beide eint ein großzügiger, wanderlustiger Geist. Im April führt er sie ins nepalesische Annapurna Sanctuary, mit dem dort inzwischen vorgeschriebenen Guide. Der Schütze würde zwei Etappen am Tag gehen und in jeder Lodge Freunde finden; der Fisch verweilt lieber unter blühenden Rhododendren und sieht zu, wie das Abendlicht den Machapuchare, den Fischschwanz, rosa färbt. In Chhomrong bittet der Fisch um einen Ruhetag, und dieser Nachmittag mit Tee, Karten mit dem Guide und Wolken, die sich vom Annapurna South heben, wird zur schönsten Erinnerung des Schützen an den Trek.</translation>
    </message>
    <message>
        <source>Rome was planned eighteen months ahead, in a spreadsheet with a tab for each day and a color for each neighborhood. The goats booked the Vatican Museums for the hour they open, a morning with an archaeologist in the Forum, and a hotel near the Spanish Steps with a terrace. They never tire, which is also their weakness: by Wednesday both are answering work email from that terrace. What saves them is a tab labeled &quot;Nothing&quot; and a three-hour lunch in Trastevere that never makes it into the spreadsheet.</source>
        <translation>Rom wurde 18 Monate im Voraus geplant, in einer Tabelle mit einem Reiter pro Tag und einer Farbe pro Viertel. Die Steinböcke haben die Vatikanischen Museen zur Öffnungszeit gebucht, einen Vormittag mit einem Archäologen im Forum und ein Hotel mit Terrasse nahe der Spanischen Treppe. Sie werden nie müde, und genau das ist ihre Schwäche: Bis Mittwoch beantworten beide von dieser Terrasse aus Arbeitsmails. Rettung bringen ein Reiter namens &quot;Nichts&quot; und ein dreistündiges Mittagessen in Trastevere, das nie in die Tabelle eingeht.</translation>
    </message>
    <message>
        <source>Rules divide these two: the goat follows them, and the water bearer asks who made them and why. Singapore, famous for its rules, looks like trouble and turns out to suit them both. The goat takes a room high above Marina Bay; the water bearer spends an afternoon in the cool domes of Gardens by the Bay, learning how the Supertrees gather rainwater and how garden waste helps chill the air. At a hawker center&apos;s food stalls, the goat approves of the signs telling diners to return their trays. Their only quarrel is over a pack of chewing gum, left at home at the goat&apos;s insistence.</source>
        <translation>Regeln trennen die beiden: Der Steinbock befolgt sie, der Wassermann fragt, wer sie gemacht hat und warum. Singapur, berühmt für seine Regeln, sieht nach Ärger aus und passt dann beiden. Der Steinbock nimmt ein Zimmer hoch über der Marina Bay; der Wassermann verbringt einen Nachmittag in den kühlen Kuppeln der Gardens by the Bay und lernt, wie die Supertrees Regenwasser sammeln und wie Gartenabfälle die Luft kühlen helfen. An den Garküchen eines Hawker Centers lobt der Steinbock die Schilder, die zur Rückgabe der Tabletts mahnen. Ihr einziger Streit gilt einer Packung Kaugummi, die auf Drängen des Steinbocks zu Hause blieb.</translation>
    </message>
    <message>
        <source>In Norway the goat makes every booking, to the fish&apos;s relief. The goat arranges the train over the mountains to Bergen and three nights in a grand wooden hotel on the Sognefjord; from its dock the fish kayaks with a guide under waterfalls that drop into the fjord. Earth gives the fish a shore to return to, and Water softens the goat. The fish&apos;s watercolor of the hotel now hangs framed above the goat&apos;s desk.</source>
        <translation>In Norwegen bucht der Steinbock alles, zur Erleichterung des Fischs. Er plant die Zugfahrt übers Gebirge nach Bergen und drei Nächte in einem prächtigen Holzhotel am Sognefjord; von dessen Steg paddelt der Fisch mit Guide im Kajak unter Wasserfällen, die in den Fjord stürzen. Erde gibt dem Fisch ein Ufer zum Heimkehren, Wasser macht den Steinbock weich. Das Aquarell des Fischs vom Hotel hängt jetzt gerahmt über dem Schreibtisch des Steinbocks.</translation>
    </message>
    <message>
        <source>Few people cross an ocean for Mid-Wales in August, which is why the water bearers did. Two days at a green technology center near Machynlleth, built in an old slate quarry, have them arguing over heat pumps. Then comes Llanwrtyd Wells and its bog snorkeling championship, where entrants in flippers swim two lengths of a trench cut through peat. Neither will concede a point, so dinner goes to debating how to time the heats fairly. Uranus supplies the wild ideas and Saturn the stamina, and they leave with two respectable times and peat in places best left undiscussed.</source>
        <translation>Kaum jemand überquert für Mittelwales im August einen Ozean, und genau deshalb taten es die Wassermänner. Zwei Tage in einem Ökotechnik-Zentrum in einem alten Schieferbruch bei Machynlleth, und sie streiten über Wärmepumpen. Dann kommt Llanwrtyd Wells mit seiner Moorschnorchel-Meisterschaft, bei der die Teilnehmer mit Flossen zwei Bahnen durch einen Torfgraben schwimmen. Keiner gibt einen Punkt ab, also wird beim Essen debattiert, wie man die Vorläufe fair stoppt. Uranus liefert die wilden Ideen, Saturn die Ausdauer, und sie reisen ab mit zwei respektablen Zeiten und Torf an Stellen, über die man besser schweigt.</translation>
    </message>
    <message>
        <source>A week with a coral restoration project in Fiji&apos;s Mamanuca Islands is the water bearer&apos;s idea, and the fish agrees before hearing details. Each morning they dive to tie fragments of branching coral onto underwater frames, where the pieces will grow for months before the staff plant them out on the reef. To the sensitive fish, talk of survival rates at dinner sounds like a scolding. The fish names every fragment, and the water bearer, after a token protest, logs the names. Six months later an email arrives from the island: Gerald is on the reef.</source>
        <translation>Eine Woche bei einem Korallenprojekt auf Fidschis Mamanuca-Inseln ist die Idee des Wassermanns, und der Fisch sagt zu, bevor er Details hört. Jeden Morgen tauchen sie, um Bruchstücke von Geweihkorallen an Unterwassergestelle zu binden, wo die Stücke monatelang wachsen, bevor das Team sie aufs Riff verpflanzt. Für den sensiblen Fisch klingt das Gerede über Überlebensraten beim Abendessen wie eine Standpauke. Der Fisch gibt jedem Fragment einen Namen, und der Wassermann trägt die Namen nach einem Alibiprotest ein. Sechs Monate später kommt eine E-Mail von der Insel: Gerald ist auf dem Riff.</translation>
    </message>
    <message>
        <source>Neither fish has worn a watch since landing on Madeira, and nothing on the island suggests they should start. They follow the levadas, irrigation channels along the mountainsides, stopping at so many waterfalls that a short walk lasts until dusk. Mornings are for swimming in the lava-rock pools at Porto Moniz, refilled by the Atlantic at high tide. They lose a sun hat, a day, and nearly a passport, which turns up in the bread basket at breakfast.</source>
        <translation>Keiner der beiden Fische hat seit der Landung auf Madeira eine Uhr getragen, und nichts auf der Insel legt nahe, damit anzufangen. Sie folgen den Levadas, Bewässerungskanälen entlang der Berghänge, und halten an so vielen Wasserfällen, dass ein kurzer Spaziergang bis zur Dämmerung dauert. Die Vormittage gehören den Lavabecken von Porto Moniz, die der Atlantik bei Flut neu füllt. Sie verlieren einen Sonnenhut, einen Tag und fast einen Pass, der beim Frühstück im Brotkorb auftaucht.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>Promotions</name>
    <message>
        <source>Click here to visit www.quenlow.example, the most popular esoteric forum online!</source>
        <translation>Besuchen Sie www.quenlow.example, das beliebteste Esoterikforum im Netz!</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The date of birth: %1 the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>Date of Birth: </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <source>Element: </source>
        <translation>Element: </translation>
    </message>
    <message>
        <source>Ruling Planet: </source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <source>Positive Traits: </source>
        <translation>Stärken: </translation>
    </message>
    <message>
        <source>Negative Traits: </source>
        <translation>Schwächen: </translation>
    </message>
    <message>
        <source>Lucky Number: </source>
        <translation>Glückszahl: </translation>
    </message>
    <message>
        <source>Lucky Color: </source>
        <translation>Glücksfarbe: </translation>
    </message>
    <message>
        <source>Lucky Day: </source>
        <translation>Glückstag: </translation>
    </message>
    <message>
        <source>Compatibility: </source>
        <translation>Passende Sternzeichen: </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Berühmte Persönlichkeiten dieses Zeichens: </translation>
    </message>
    <message>
        <source>Birth Stone: </source>
        <translation>Geburtsstein: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Qualität: </translation>
    </message>
    <message>
        <source>Travel Kind: </source>
        <translation>Reisestil: </translation>
    </message>
    <message>
        <source>Travel Profile: </source>
        <translation>Reiseprofil: </translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <translation>Bericht erstellt von %1</translation>
    </message>
    <message>
        <source>Your Sun Sign Details</source>
        <translation>Ihr Sternzeichen im Detail</translation>
    </message>
    <message>
        <source>Your Companion&apos;s Sun Sign Details</source>
        <translation>Das Sternzeichen Ihrer Begleitung im Detail</translation>
    </message>
    <message>
        <source>Compatibility : </source>
        <translation>Reisekompatibilität: </translation>
    </message>
    <message>
        <source>Compatibility Description: </source>
        <translation>Deutung: </translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>You act while others are still talking it over. Mars, your ruler, gives you the nerve to speak up when the room goes quiet, to make the phone call everyone else is dreading, and to ask for the job you want before it is posted. Your symbol, the ram, lowers its head and charges; so do you. Fire keeps you quick and warm, and as a cardinal sign you are a starter: the book club, the pickup basketball game, and the family reunion often exist because you proposed them. You are honest to the point of bluntness, and people come to value it: with you, they never have to guess. A setback costs you an evening, not a month. You cheer for the underdog, and you love a first: the first climb of the season, the first swim of the year, and the first taste of a dish you cannot pronounce.</source>
        <translation>Sie handeln, während andere noch debattieren. Mars, Ihr Herrscher, gibt Ihnen den Mut, das Wort zu ergreifen, wenn alle schweigen, den Anruf zu erledigen, vor dem sich alle drücken, und um die Stelle zu bitten, bevor sie ausgeschrieben ist. Ihr Symbol, der Widder, senkt den Kopf und stürmt los; Sie auch. Das Feuer macht Sie schnell und herzlich, und als kardinales Zeichen geben Sie den Anstoß: Lesekreis, Basketballrunde im Park und Familientreffen gibt es oft nur, weil Sie sie vorgeschlagen haben. Sie sind ehrlich bis zur Schroffheit, und man lernt das zu schätzen: Bei Ihnen muss niemand raten. Ein Rückschlag kostet Sie einen Abend, keinen Monat. Sie halten zum Außenseiter und lieben Premieren: die erste Klettertour der Saison, das erste Bad des Jahres, den ersten Bissen eines Gerichts, dessen Namen Sie nicht aussprechen können.</translation>
    </message>
    <message>
        <source>Your speed is a gift, but it can leave people standing on the platform. You sometimes decide before you have heard the whole story, and your temper flares fast. It cools just as fast, and you have forgotten the quarrel long before the other person has. Patience is not your natural setting: a long line, a slow elevator, or a drawn-out explanation tests you more than any mountain pass. You start three projects and finish one, and the dull middle part tends to land on someone else&apos;s desk. Because Mars wants you to win, a friendly card game can end with you keeping score on a napkin after everyone else has stopped counting.</source>
        <translation>Ihr Tempo ist eine Gabe, doch es kann andere am Bahnsteig stehen lassen. Manchmal entscheiden Sie, bevor Sie die ganze Geschichte kennen, und Ihr Zorn lodert schnell auf. Er verraucht ebenso schnell, und Sie haben den Streit vergessen, lange bevor Ihr Gegenüber es tut. Geduld ist nicht Ihre Grundeinstellung: Eine lange Schlange, ein langsamer Aufzug oder eine umständliche Erklärung fordert Sie mehr als jeder Gebirgspass. Sie beginnen drei Projekte und beenden eines, und der zähe Mittelteil landet gern auf fremden Schreibtischen. Weil Mars Sie siegen sehen will, notieren Sie beim harmlosen Kartenspiel noch Punkte auf einer Serviette, wenn alle anderen längst nicht mehr zählen.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Löwe &amp;&amp; Schütze</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Kardinal</translation>
    </message>
    <message>
        <source>Adventure Trips<byte value="xd"/>
Safari Trips</source>
        <translation>Abenteuerreisen<byte value="xd"/>
Safarireisen</translation>
    </message>
    <message>
        <source>An hour on a beach chair is plenty for people born under Aries; after that they want their pulse to rise. They go looking for a zip line over a canyon, a bungee jump from a bridge, or a guided glacier hike in crampons. Their favorite trip of all may be a week in the African bush, where hours of bumping along a dirt track in an open safari vehicle feel like nothing once a lion strolls past. They pack light and are first in line for anything that comes with a helmet. Delays annoy them, but a detour with a story attached wins them over.</source>
        <translation>Eine Stunde auf der Strandliege genügt Widder-Geborenen; danach muss der Puls steigen. Sie suchen die Seilrutsche über einem Canyon, den Bungeesprung von einer Brücke oder die geführte Gletschertour mit Steigeisen. Ihre Lieblingsreise ist vielleicht eine Woche im afrikanischen Busch, wo Stunden im offenen Safariwagen auf holpriger Piste vergessen sind, sobald ein Löwe vorbeischlendert. Sie reisen mit leichtem Gepäck und stehen bei allem, wozu ein Helm gehört, als Erste an. Verspätungen ärgern sie, doch ein Umweg mit Geschichte gewinnt sie für sich.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>You hold steady when others sway, and people lean on you for it. With Venus as your ruler and Earth as your element, you have an uncommon talent: enjoying life without hurrying it. Bread still warm from the oven, a well-cut wool coat, a garden coming into bloom in its own time: you notice these things and take them seriously. Once you give your word, it holds; friends stopped asking you to put things in writing years ago. Your fixed quality shows in the way you finish what you start, long after the enthusiasts have wandered off. Your eye for beauty is sure, so your home feels welcoming, with good chairs and something simmering on the stove. Children and animals trust you on sight, and in love you stay. When others panic, you make coffee, then a plan, and the room settles down.</source>
        <translation>Sie bleiben standhaft, wenn andere wanken, und man stützt sich gern auf Sie. Mit Venus als Herrscherin und Erde als Element haben Sie ein seltenes Talent: das Leben zu genießen, ohne es zu hetzen. Ofenwarmes Brot, ein gut geschnittener Wollmantel, ein Garten, der in seinem eigenen Tempo erblüht: Sie bemerken solche Dinge und nehmen sie ernst. Wenn Sie Ihr Wort geben, gilt es; Freunde verlangen seit Jahren nichts Schriftliches mehr von Ihnen. Ihre fixe Qualität zeigt sich darin, dass Sie beenden, was Sie beginnen, lange nachdem die Enthusiasten weitergezogen sind. Ihr Blick für Schönheit ist sicher, darum wirkt Ihr Zuhause einladend, mit guten Stühlen und etwas, das auf dem Herd köchelt. Kinder und Tiere vertrauen Ihnen auf Anhieb, und in der Liebe bleiben Sie. Geraten andere in Panik, machen Sie Kaffee, dann einen Plan, und alle kommen zur Ruhe.</translation>
    </message>
    <message>
        <source>Once you have made up your mind, moving you takes a crane. You can cling to habits, opinions, and old furniture long after they have stopped serving you, and a surprise change of plan may sour your whole day. Comfort is dear to you, sometimes too dear, so money and second helpings go faster than you meant them to. Friends have learned to bring up new ideas early, slowly, and ideally over dinner.</source>
        <translation>Haben Sie sich einmal entschieden, braucht es einen Kran, um Sie umzustimmen. Sie klammern sich an Gewohnheiten, Meinungen und alte Möbel, lange nachdem sie ausgedient haben, und eine überraschende Planänderung kann Ihnen den ganzen Tag verderben. Komfort ist Ihnen lieb, manchmal zu lieb, darum sind Geld und Nachschlag schneller weg als geplant. Freunde bringen neue Ideen inzwischen früh, langsam und am liebsten beim Abendessen vor.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Steinbock &amp;&amp; Jungfrau</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Cultural Trips<byte value="xd"/>
Stylish and Happening Spots</source>
        <translation>Kulturreisen<byte value="xd"/>
Schicke, angesagte Orte</translation>
    </message>
    <message>
        <source>Taurus travelers like to arrive, unpack fully, and stay put. They choose one good base over five hurried stops, and they judge a place by its bread, its coffee, and the weight of its sheets. Cultural trips suit their Venus-ruled eye: long afternoons in a gallery, a chamber concert in a painted hall, and a slow morning in an old market town. Fashionable, lively spots please them too, as long as the chairs are comfortable and the cooking justifies the prices. Early flights and cramped buses are the parts of travel they would gladly skip.</source>
        <translation>Stier-Reisende wollen ankommen, den Koffer ganz auspacken und bleiben. Sie ziehen ein gutes Quartier fünf hastigen Stationen vor und beurteilen einen Ort nach seinem Brot, seinem Kaffee und dem Gewicht seiner Bettwäsche. Kulturreisen passen zu ihrem venusgeprägten Blick: lange Nachmittage in einer Galerie, ein Kammerkonzert in einem ausgemalten Saal, ein gemächlicher Vormittag in einem alten Marktstädtchen. Auch schicke, lebendige Orte gefallen ihnen, solange die Stühle bequem sind und die Küche die Preise rechtfertigt. Auf Frühflüge und enge Busse würden sie beim Reisen gern verzichten.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>You are usually a step ahead of the conversation, and Mercury, the messenger of the gods, keeps your mind supplied with fresh questions. In one afternoon you can chat with a taxi driver, a retired professor, and a shy teenager and leave each of them feeling understood. Your element is Air, so you live on ideas, words, and connections; you are often the one who introduces two strangers who later go into business together or get married. Twins are your symbol, and they suit a mind that sees both sides of a question; that double view makes you fair in an argument and ready to laugh at yourself. A mutable sign, you pick up slang, recipes, and card games wherever you go. Boredom is the one thing you cannot stand, and you fight it with curiosity, wit, and a notebook whose pages are all half full.</source>
        <translation>Sie sind dem Gespräch meist einen Schritt voraus, und Merkur, der Götterbote, versorgt Ihren Kopf stets mit frischen Fragen. An einem Nachmittag plaudern Sie mit einem Taxifahrer, einem emeritierten Professor und einem schüchternen Teenager, und alle drei fühlen sich verstanden. Ihr Element ist die Luft, also leben Sie von Ideen, Worten und Verbindungen; oft stellen gerade Sie zwei Fremde einander vor, die später gemeinsam ein Geschäft gründen oder heiraten. Die Zwillinge sind Ihr Symbol und passen zu einem Geist, der beide Seiten einer Frage sieht; dieser doppelte Blick macht Sie fair im Streit und bereit, über sich selbst zu lachen. Als veränderliches Zeichen schnappen Sie überall Slang, Rezepte und Kartenspiele auf. Langeweile ist das Einzige, was Sie nicht ertragen, und Sie bekämpfen sie mit Neugier, Witz und einem Notizbuch, dessen Seiten alle halb voll sind.</translation>
    </message>
    <message>
        <source>Because so much interests you, staying with one thing is hard. Plans change on a whim, messages go unanswered while you chase the next idea, and people may wonder which twin they will meet today. You can talk your way out of almost anything, including commitments you meant to keep. Nervous energy leaves you restless and short of sleep, with a phone lighting up the nightstand at two in the morning. Gossip tempts you, less out of malice than out of curiosity. Somewhere in your home there is a stack of books, each one abandoned at chapter three.</source>
        <translation>Weil Sie so vieles interessiert, fällt es Ihnen schwer, bei einer Sache zu bleiben. Pläne ändern sich aus Laune, Nachrichten bleiben unbeantwortet, während Sie der nächsten Idee nachjagen, und mancher fragt sich, welchem Zwilling er heute begegnet. Sie können sich aus fast allem herausreden, auch aus Zusagen, die Sie halten wollten. Nervöse Energie macht Sie rastlos und kostet Sie Schlaf; um zwei Uhr nachts leuchtet noch das Handy auf dem Nachttisch. Klatsch reizt Sie, weniger aus Bosheit als aus Neugier. Irgendwo in Ihrer Wohnung liegt ein Bücherstapel, jedes Buch bei Kapitel drei aufgegeben.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Wassermann &amp;&amp; Waage</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Veränderlich</translation>
    </message>
    <message>
        <source>Cultural Trips<byte value="xd"/>
Trendy and Unknown Locations</source>
        <translation>Kulturreisen<byte value="xd"/>
Trendige Geheimtipps</translation>
    </message>
    <message>
        <source>Given the choice, Geminis would rather see four towns in a week than one town in a month. Their favorite souvenir is a conversation, so they trade tips with strangers in the bar car of the night train and step off with three new contacts in their phone. Cultural trips keep their quick minds busy with museums, bookstores, and street theater. Trendy and little-known places are better still: a neighborhood whose first coffee bar opened last spring, a weekend market where most of the shoppers are locals, and a small town two stops past the famous one. They set out with a phone full of maps, two phrasebooks, and a plan that changes every morning over breakfast.</source>
        <translation>Vor die Wahl gestellt, sehen Zwillinge lieber vier Städte in einer Woche als eine Stadt in einem Monat. Ihr liebstes Souvenir ist ein Gespräch: Im Barwagen des Nachtzugs tauschen sie Tipps mit Fremden und steigen mit drei neuen Kontakten im Handy aus. Kulturreisen halten ihren flinken Geist mit Museen, Buchhandlungen und Straßentheater beschäftigt. Noch besser sind angesagte, wenig bekannte Orte: ein Viertel, dessen erste Kaffeebar im letzten Frühjahr eröffnet hat, ein Wochenmarkt, auf dem vor allem Einheimische einkaufen, oder das Städtchen zwei Haltestellen hinter dem berühmten. Sie brechen mit einem Handy voller Karten, zwei Sprachführern und einem Plan auf, der sich jeden Morgen beim Frühstück ändert.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>You care for people in a way they remember for years. Your feelings move like the tides your ruling Moon commands, swelling and ebbing but always coming back to those closest to you. You notice when a friend has gone quiet, and you are the first to arrive with soup, a blanket, or an hour of unhurried listening. Water, your element, lets you read a room before anyone has said a word; cardinal, your quality, means you do not stop at sympathy but pick up the phone, drive over, and fix what can be fixed. Your home is your shell, and guests kick off their shoes there and stay far longer than they planned. You keep the family stories and remember birthdays without a calendar. Under the soft voice there is real tenacity: once you have taken hold of a cause or a person worth protecting, you keep a crab&apos;s grip on it. Years later, the people you sheltered still call you before anyone else when there is good news.</source>
        <translation>Sie umsorgen Menschen so, dass sie es jahrelang nicht vergessen. Ihre Gefühle steigen und fallen wie die Gezeiten, die Ihr Herrscher, der Mond, lenkt, kehren aber immer zu Ihren Liebsten zurück. Sie merken, wenn ein Freund verstummt, und stehen sofort vor der Tür, mit Suppe, einer Decke oder einer Stunde geduldigen Zuhörens. Wasser, Ihr Element, lässt Sie Stimmungen lesen, bevor ein Wort fällt; kardinal, Ihre Qualität, heißt: Sie bleiben nicht beim Mitgefühl stehen, sondern greifen zum Telefon, fahren hin und reparieren, was sich reparieren lässt. Ihr Zuhause ist Ihr Panzer; Gäste streifen dort die Schuhe ab und bleiben weit länger als geplant. Sie hüten die Familiengeschichten und kennen alle Geburtstage ohne Kalender. Unter der sanften Stimme steckt echte Zähigkeit: Haben Sie eine Sache oder einen Menschen gepackt, die Schutz verdienen, halten Sie sie mit Krebsscheren fest. Noch Jahre später rufen die, denen Sie Halt gaben, bei guten Nachrichten zuerst Sie an.</translation>
    </message>
    <message>
        <source>Your moods can wax and wane like the Moon that rules you, and a careless word may hurt you for days. Often you do not say so. Instead you retreat into your shell and wait for others to guess what went wrong, which they rarely manage. You hold on to the past tightly, old hurts included. Worry comes easily, above all about the people you love, and it can make you cautious or a little clingy. You look after everyone except yourself: at the family dinner, you have cooked for twelve and are the last to sit down, in front of a plate that has gone cold.</source>
        <translation>Ihre Stimmungen können zu- und abnehmen wie der Mond, Ihr Herrscher, und ein unbedachtes Wort kränkt Sie womöglich tagelang. Oft sagen Sie es nicht. Stattdessen ziehen Sie sich in Ihren Panzer zurück und warten, bis andere erraten, was los ist, was ihnen selten gelingt. An der Vergangenheit halten Sie fest, alte Kränkungen eingeschlossen. Sorgen machen Sie sich leicht, vor allem um Ihre Liebsten, und das kann Sie übervorsichtig oder etwas anhänglich machen. Sie sorgen für alle außer für sich: Beim Familienessen haben Sie für zwölf gekocht und setzen sich zuletzt, vor einen kalt gewordenen Teller.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Fische &amp;&amp; Skorpion</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Patriotic Trips<byte value="xd"/>
Boating Trips</source>
        <translation>Heimatreisen<byte value="xd"/>
Bootsreisen</translation>
    </message>
    <message>
        <source>Cancer people like to feel at home even on the road, so they return to a harbor town they already love or book last year&apos;s cottage all over again. Patriotic trips mean a great deal to them, from battlefields and national monuments to the county where their great-grandparents settled. Their Water element draws them to the shore, and boating trips, whether on a sailboat, a canal barge, or a lake ferry, bring them a calm they rarely find on land. They pack snacks for everyone and have mailed their postcards home before the first day is over.</source>
        <translation>Krebs-Geborene wollen sich auch unterwegs zu Hause fühlen, darum kehren sie in eine geliebte Hafenstadt zurück oder buchen wieder das Ferienhaus vom letzten Jahr. Heimatreisen bedeuten ihnen viel, von Schlachtfeldern und Nationaldenkmälern bis zu der Gegend, in der sich ihre Urgroßeltern niederließen. Ihr Element Wasser zieht sie ans Ufer, und Bootsreisen, ob im Segelboot, auf einem Kanalkahn oder der Fähre über den See, schenken ihnen eine Ruhe, die sie an Land selten finden. Sie packen Proviant für alle ein und haben ihre Postkarten abgeschickt, bevor der erste Tag vorbei ist.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>You warm a room the moment you walk in, and the Sun, your sign&apos;s ruler, seems to have made you that way on purpose. Your generosity is real: you pick up the check, praise a friend&apos;s work in public, and know the doorman&apos;s name by the second day. Fire gives you spark and drive, and because you are a fixed sign, that fire burns steadily instead of flaring and dying. You share the courage and the protective streak of the lion, your symbol; no one bullies the people under your care. You have a natural sense of theater, so a birthday, a dinner, or an ordinary Tuesday turns into an occasion once you are involved. You give your friends your whole loyalty, and you keep your word even when keeping it costs you. You lead without being asked, and people follow gladly, because you fight for your team as hard as for yourself. Creative work suits you, on a stage, in a studio, or at the head of a company, and your confidence spreads: people around you start to believe in themselves.</source>
        <translation>Sie erwärmen einen Raum, sobald Sie ihn betreten, und die Sonne, Ihre Herrscherin, scheint Sie absichtlich so geschaffen zu haben. Ihre Großzügigkeit ist echt: Sie übernehmen die Rechnung, loben öffentlich die Arbeit von Freunden und kennen am zweiten Tag den Namen des Portiers. Das Feuer schenkt Ihnen Funken und Antrieb, und weil Sie ein fixes Zeichen sind, brennt es beständig, statt aufzulodern und zu verlöschen. Sie teilen den Mut und den Beschützerinstinkt des Löwen, Ihres Symbols; wer unter Ihrem Schutz steht, den schikaniert niemand. Dank Ihres Sinns fürs Theater wird ein Geburtstag, ein Abendessen oder ein gewöhnlicher Dienstag zum Ereignis, sobald Sie mitmischen. Ihren Freunden schenken Sie Ihre ganze Treue, und Sie halten Ihr Wort, auch wenn es Sie etwas kostet. Sie führen, ohne gefragt zu werden, und man folgt Ihnen gern, weil Sie für Ihr Team so hart kämpfen wie für sich selbst. Kreative Arbeit liegt Ihnen, auf der Bühne, im Atelier oder an der Spitze einer Firma, und Ihre Zuversicht steckt an: Menschen in Ihrer Nähe beginnen, an sich zu glauben.</translation>
    </message>
    <message>
        <source>Your pride is the other side of your warmth. When praise dries up or someone overlooks your efforts, you may sulk in royal silence or roar louder than the moment calls for. You like to be at the center, and now and then you forget to share the stage, talking over quieter friends or steering every outing toward your own plans. Admitting a mistake is hard for any fixed sign, and for you it can feel like handing over a crown. You spend freely when you want to impress, on rounds of drinks and lavish gifts. The people who love you never asked for the show, and they tend to remember the quiet evenings with you longer than the grand ones.</source>
        <translation>Ihr Stolz ist die Kehrseite Ihrer Wärme. Bleibt das Lob aus oder übersieht jemand Ihre Mühe, schmollen Sie womöglich in königlichem Schweigen oder brüllen lauter, als der Moment verlangt. Sie stehen gern im Mittelpunkt und vergessen ab und zu, die Bühne zu teilen: Sie reden über stillere Freunde hinweg oder lenken jeden Ausflug nach Ihren eigenen Plänen. Einen Fehler einzugestehen fällt jedem fixen Zeichen schwer, und Ihnen kann es vorkommen, als gäben Sie eine Krone ab. Wollen Sie beeindrucken, geben Sie großzügig Geld aus, für Runden an der Bar und üppige Geschenke. Wer Sie liebt, hat nie um die Show gebeten und erinnert sich an die stillen Abende mit Ihnen meist länger als an die großen.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Widder &amp;&amp; Schütze</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Luxurious Trips<byte value="xd"/>
Stylish and Happening Spots</source>
        <translation>Luxusreisen<byte value="xd"/>
Schicke, angesagte Orte</translation>
    </message>
    <message>
        <source>For Leos, a vacation should feel like a premiere. A luxurious trip is what they dream of: a suite with a view, a spa robe with their initials on it, and a concierge who remembers how they take their coffee. Abroad they are generous hosts who treat the whole group to champagne and insist on the best table, because glamour is no fun unless it is shared.<byte value="xd"/>
<byte value="xd"/>
Stylish and happening spots draw them too: rooftop bars, opening nights, and the liveliest beach club in town. They dress up for dinner, take a great many photos, and come home with stories, most of them improved in the telling.</source>
        <translation>Für Löwen soll sich ein Urlaub wie eine Premiere anfühlen. Eine Luxusreise ist ihr Traum: eine Suite mit Aussicht, ein Spa-Bademantel mit ihren Initialen und ein Concierge, der weiß, wie sie ihren Kaffee trinken. Im Ausland sind sie großzügige Gastgeber, die der ganzen Gruppe Champagner spendieren und auf dem besten Tisch bestehen, denn Glamour macht nur geteilt Spaß.<byte value="xd"/>
<byte value="xd"/>
Auch schicke, angesagte Orte ziehen sie an: Rooftop-Bars, Eröffnungsabende und der lebhafteste Beachclub der Stadt. Zum Abendessen machen sie sich fein, fotografieren sehr viel und kehren mit Geschichten heim, die beim Erzählen meist noch besser werden.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>You spot the typo, the loose button, and the friend who needs help but will not ask. Mercury gives you a sharp, analytical mind, and Earth puts it to practical use, so you can bring order to a tangled schedule or a crowded closet with nothing but a list and a steady pen. You are modest about your skills, yet people bring you the work that has to be right. You adjust without fuss, as a mutable sign does, and your kindness shows in useful acts rather than speeches. The maiden of your sign stands for care and integrity, and you have plenty of both.</source>
        <translation>Sie entdecken den Tippfehler, den losen Knopf und den Freund, der Hilfe braucht, aber nicht fragt. Merkur schenkt Ihnen einen scharfen, analytischen Verstand, die Erde macht ihn praktisch: Mit nichts als einer Liste und einem ruhigen Stift bändigen Sie einen wirren Terminplan oder einen vollen Schrank. Sie prahlen nicht mit Ihrem Können, doch man bringt Ihnen die Arbeit, die stimmen muss. Sie passen sich klaglos an, wie ein veränderliches Zeichen, und Ihre Güte zeigt sich in nützlichen Taten statt in Reden. Die Jungfrau Ihres Zeichens steht für Fürsorge und Integrität; beides haben Sie reichlich.</translation>
    </message>
    <message>
        <source>Your high standards can turn into harsh judgment, most often of yourself. You may fuss over details no one else sees and lie awake listing what might go wrong. Criticism slips out when you only meant to help, and praise, when it comes, makes you uneasy. Resting feels like slacking. The report you rewrote at midnight was already fine at six.</source>
        <translation>Ihre hohen Ansprüche können in strenges Urteilen kippen, meist über Sie selbst. Sie feilen an Details, die niemand sonst sieht, und zählen schlaflos auf, was schiefgehen könnte. Kritik rutscht Ihnen heraus, wo Sie nur helfen wollten, und Lob macht Sie verlegen. Ausruhen fühlt sich nach Faulenzen an. Der Bericht, den Sie um Mitternacht umschrieben, war schon um sechs gut.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Steinbock &amp;&amp; Stier</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Cultural Trips<byte value="xd"/>
Ecological Tours</source>
        <translation>Kulturreisen<byte value="xd"/>
Ökotouren</translation>
    </message>
    <message>
        <source>Long before departure day, Virgos have read up on the history, checked the opening hours, packed a small first-aid kit, and labeled every charging cable. Cultural trips feed their Mercury-ruled hunger for knowledge; they are the visitors who read every panel in the museum and stay behind to ask the guide a thoughtful question. Ecological tours suit them even better: counting butterflies for a meadow survey, learning how a mountain village manages its water, or helping a park crew restore a salt marsh. They like clean, simple rooms, local food prepared with care, and an itinerary with some breathing room. Litter on a hiking trail upsets them, and more often than not they carry it out themselves.</source>
        <translation>Lange vor dem Abreisetag haben Jungfrau-Geborene sich in die Geschichte eingelesen, Öffnungszeiten geprüft, eine kleine Reiseapotheke gepackt und jedes Ladekabel beschriftet. Kulturreisen stillen ihren merkurischen Wissenshunger; sie lesen im Museum jede Tafel und bleiben danach, um dem Guide eine kluge Frage zu stellen. Noch besser passen Ökotouren: Schmetterlinge für eine Wiesenkartierung zählen, erfahren, wie ein Bergdorf sein Wasser bewirtschaftet, oder mit einem Parkteam eine Salzwiese renaturieren. Sie mögen saubere, schlichte Zimmer, sorgfältig zubereitete regionale Küche und einen Reiseplan mit Luft. Müll auf einem Wanderweg ärgert sie, und meist tragen sie ihn selbst hinaus.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>You have a gift for making things both fair and lovely. Venus rules your sign, which may be why a badly set table tempts you to fix it, and the scales of your symbol are no mere decoration: you care about justice more than about winning. You think clearly and talk easily, as an Air sign should, and you can see what each side of a quarrel wants, often before they know it. People call you when they need a second opinion or a go-between. Yet yours is a cardinal sign, so you act on your judgments: you make the first move toward a reconciliation, invite the new neighbors over, and ease a tense moment with a well-timed question. Your style looks effortless, and your manners are warm. Partnerships matter to you, and you work hard to keep them balanced and kind.</source>
        <translation>Sie verstehen es, Dinge gerecht und zugleich schön zu machen. Venus regiert Ihr Zeichen, darum juckt es Sie wohl in den Fingern, einen schlecht gedeckten Tisch zu richten, und die Waage Ihres Symbols ist keine Zierde: Gerechtigkeit ist Ihnen wichtiger als der Sieg. Sie denken klar und reden leicht, ganz Luftzeichen, und sehen, was jede Seite eines Streits will, oft bevor sie es selbst weiß. Man ruft Sie an, wenn eine zweite Meinung oder ein Vermittler gefragt ist. Doch Ihr Zeichen ist kardinal, also handeln Sie nach Ihrem Urteil: Sie tun den ersten Schritt zur Versöhnung, laden die neuen Nachbarn ein und entschärfen einen gespannten Moment mit einer gut platzierten Frage. Ihr Stil wirkt mühelos, Ihre Art herzlich. Partnerschaften sind Ihnen wichtig, und Sie arbeiten hart daran, dass sie ausgewogen und liebevoll bleiben.</translation>
    </message>
    <message>
        <source>Weighing every option can leave you stuck in the middle, unable to choose a paint color, let alone a job. You dislike conflict so much that you may agree to things you do not want and then feel quietly resentful for weeks. Trying to please everyone wears you out, and it rarely pleases anyone. When friends ask where you want to eat, you answer with a question of your own.</source>
        <translation>Weil Sie jede Option abwägen, bleiben Sie leicht in der Mitte stecken und können keine Wandfarbe wählen, geschweige denn einen Beruf. Sie scheuen Konflikte so sehr, dass Sie Dingen zustimmen, die Sie nicht wollen, und dann wochenlang still grollen. Es allen recht zu machen, erschöpft Sie, und recht ist es am Ende selten jemandem. Fragen Freunde, wo Sie essen wollen, antworten Sie mit einer Gegenfrage.</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Gemini</source>
        <translation>Wassermann &amp;&amp; Zwillinge</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Beach Vacations<byte value="xd"/>
Shopping Trips</source>
        <translation>Strandurlaub<byte value="xd"/>
Shoppingreisen</translation>
    </message>
    <message>
        <source>Nothing restores the balance of Libra people like a beach vacation done well: white sand, a striped umbrella, a good novel, and a cold drink brought to them with a smile. Evenings belong to a candlelit table within sound of the waves. They seldom travel alone and like to plan with a partner, each naming one thing the trip must include. Shopping trips are nearly as dear to them, since they have an eye for fabrics, ceramics, and well-cut clothes; they bargain politely in a Jaipur bazaar or spend hours in the small boutiques of an old quarter, coming home with one fine bowl rather than ten trinkets. They choose hotels for their design as much as for their location, and they notice the flowers in the lobby. Harsh lighting, a brusque front desk, or a crooked picture frame can spoil an otherwise perfect stay.</source>
        <translation>Nichts bringt Waage-Geborene so ins Gleichgewicht wie ein gelungener Strandurlaub: weißer Sand, ein gestreifter Sonnenschirm, ein guter Roman und ein kühles Getränk, mit einem Lächeln serviert. Die Abende gehören einem Tisch bei Kerzenlicht in Hörweite der Wellen. Sie reisen selten allein und planen gern zu zweit, wobei jeder eine Sache nennt, die nicht fehlen darf. Shoppingreisen sind ihnen fast ebenso lieb, denn sie haben ein Auge für Stoffe, Keramik und gut geschnittene Kleidung; sie feilschen höflich in einem Basar in Jaipur oder verbringen Stunden in den kleinen Boutiquen einer Altstadt und kehren mit einer schönen Schale statt zehn Nippesfiguren heim. Hotels wählen sie ebenso nach dem Design wie nach der Lage, und die Blumen in der Lobby fallen ihnen auf. Grelles Licht, eine schroffe Rezeption oder ein schiefer Bilderrahmen können einen sonst perfekten Aufenthalt verderben.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <source>You feel everything at full strength, and once you commit to a person or a cause, you commit for good. You have two rulers, and it shows: Pluto lends you the patience to dig for what is hidden, Mars the drive to act on what you find. Like the deep water of your element, you are calm on top and busy underneath; people find it hard to hide the truth from you, and they often tell you things they have told no one else. You keep those confidences. Your loyalty is the fixed kind: it holds through storms that would scatter lighter friendships, and when someone you love is threatened, you show the scorpion&apos;s sting. In a crisis you are resourceful, in company magnetic, and after a loss you rebuild, quietly and thoroughly.</source>
        <translation>Sie fühlen alles mit voller Wucht, und verschreiben Sie sich einem Menschen oder einer Sache, dann für immer. Sie haben zwei Herrscher, und das merkt man: Pluto leiht Ihnen die Geduld, nach Verborgenem zu graben, Mars den Drang, aus dem Gefundenen Taten zu machen. Wie das tiefe Wasser Ihres Elements sind Sie oben ruhig und darunter rege; vor Ihnen lässt sich die Wahrheit kaum verbergen, und oft vertraut man Ihnen an, was sonst niemand weiß. Sie behalten es für sich. Ihre Treue ist von der fixen Sorte und hält Stürmen stand, die leichtere Freundschaften zerstreuen würden; wird jemand bedroht, den Sie lieben, zeigen Sie den Stachel des Skorpions. In der Krise sind Sie einfallsreich, in Gesellschaft magnetisch, und nach einem Verlust bauen Sie wieder auf, still und gründlich.</translation>
    </message>
    <message>
        <source>Your intensity can tip into suspicion. You may test people to see whether they deserve your trust, and a single betrayal can end a friendship overnight. Because you guard your own feelings closely, others find you hard to read, even a little intimidating. Jealousy and the wish to control how things turn out can creep into close relationships, where they do the most harm. You rarely forget a slight; years later you can still name the date, the place, and exactly what was said.</source>
        <translation>Ihre Intensität kann in Misstrauen kippen. Womöglich testen Sie Menschen, ob sie Ihr Vertrauen verdienen, und ein einziger Verrat kann eine Freundschaft über Nacht beenden. Weil Sie Ihre Gefühle streng hüten, wirken Sie schwer durchschaubar, sogar ein wenig einschüchternd. Eifersucht und der Wunsch, den Ausgang der Dinge zu kontrollieren, können sich in enge Beziehungen schleichen, wo sie am meisten schaden. Eine Kränkung vergessen Sie selten; noch Jahre später nennen Sie Datum, Ort und den genauen Wortlaut.</translation>
    </message>
    <message>
        <source>Burgundy &amp;&amp; Black</source>
        <translation>Weinrot &amp;&amp; Schwarz</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Krebs &amp;&amp; Fische</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Adventure Trips<byte value="xd"/>
Exotic Vacations<byte value="xd"/>
Ecological Tours</source>
        <translation>Abenteuerreisen<byte value="xd"/>
Exotische Reisen<byte value="xd"/>
Ökotouren</translation>
    </message>
    <message>
        <source>Scorpios want the story behind the view. Adventure trips thrill them most when there is something to uncover: a dive to a sunken wreck, a trek to an abandoned mining town, or a search for rock art in a desert canyon. Exotic vacations tempt them too: a week among the spice farms of Zanzibar, a stay in the old Silk Road cities of Uzbekistan, or a few nights in a Bhutanese valley at the end of a long mountain road. Ecological tours draw them to rainforests and coral reefs. They prefer a private guide to a crowded tour bus, ask locals about legends and ghost stories, and share what they learn with very few.</source>
        <translation>Skorpion-Geborene wollen die Geschichte hinter der Aussicht. Abenteuerreisen reizen sie besonders, wenn es etwas aufzudecken gibt: ein Tauchgang zu einem versunkenen Wrack, eine Wanderung zu einer verlassenen Bergbaustadt, die Suche nach Felsbildern in einem Wüstencanyon. Auch exotische Reisen locken: eine Woche bei den Gewürzfarmen Sansibars, die alten Seidenstraßenstädte Usbekistans oder ein paar Nächte in einem Tal Bhutans am Ende einer langen Bergstraße. Ökotouren führen sie in Regenwälder und an Korallenriffe. Sie ziehen einen privaten Guide dem vollen Reisebus vor, fragen Einheimische nach Legenden und Spukgeschichten und teilen ihr Wissen mit ganz wenigen.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>You are an optimist, and you were never meant to stay in one place for long. Jupiter, the largest planet, governs your sign, and everything about you runs large: a generous spirit and a big appetite for travel, learning, and laughter. Your Fire is the campfire kind, warm and sociable. Mutable as you are, you can change direction the moment something more interesting comes into view. Like the archer drawing a bow at a far target, you aim beyond what you can see, whether that means a new country, a new language, or a new philosophy. Your candor is often delightful, and your jokes can rescue a dull dinner party. Friends love your openness, your trust in strangers, and the way you turn an ordinary errand into a small expedition. You learn from everyone you meet and pass on what you know without showing off. Freedom matters to you, and you would never ask a friend to give up theirs.</source>
        <translation>Sie sind von Natur aus optimistisch, und lange an einem Ort zu bleiben, war nie Ihre Bestimmung. Jupiter, der größte Planet, regiert Ihr Zeichen, und bei Ihnen ist alles groß: ein großzügiges Wesen und ein gewaltiger Hunger nach Reisen, Wissen und Lachen. Ihr Feuer ist ein Lagerfeuer, warm und gesellig. Veränderlich, wie Sie sind, schlagen Sie sofort eine neue Richtung ein, wenn etwas Spannenderes in Sicht kommt. Wie der Schütze, der den Bogen auf ein fernes Ziel spannt, zielen Sie über das Sichtbare hinaus, sei es ein neues Land, eine neue Sprache oder eine neue Philosophie. Ihr Freimut ist oft köstlich, und Ihre Witze können eine zähe Dinnerparty retten. Freunde lieben Ihre Offenheit, Ihr Vertrauen in Fremde und wie Sie aus einer gewöhnlichen Besorgung eine kleine Expedition machen. Sie lernen von allen, denen Sie begegnen, und geben Ihr Wissen weiter, ohne anzugeben. Freiheit ist Ihnen wichtig, und nie würden Sie von Freunden verlangen, ihre aufzugeben.</translation>
    </message>
    <message>
        <source>Your honesty can land like an arrow in the wrong place. You say what you think, sometimes without asking whether anyone wanted to hear it. Routine bores you, so promises, bills, and deadlines may slide while a new plan has your attention. You also believe a day holds more than it does, which is how a quick coffee turns into a long afternoon and a missed train.</source>
        <translation>Ihre Ehrlichkeit kann wie ein Pfeil an der falschen Stelle treffen. Sie sagen, was Sie denken, manchmal ohne zu fragen, ob es jemand hören wollte. Routine langweilt Sie, also bleiben Versprechen, Rechnungen und Fristen liegen, solange ein neuer Plan lockt. Zudem glauben Sie, ein Tag habe mehr Stunden, als er hat: So wird aus einem schnellen Kaffee ein langer Nachmittag und ein verpasster Zug.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Widder &amp;&amp; Löwe</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Mountain Adventure Trips<byte value="xd"/>
Deep Sea Fishing<byte value="xd"/>
Cross Country Backpack Trips</source>
        <translation>Bergabenteuer<byte value="xd"/>
Hochseeangeln<byte value="xd"/>
Rucksackreisen quer durchs Land</translation>
    </message>
    <message>
        <source>Sagittarians cannot look at a map without planning a route across it. Mountain adventure trips call to them first: a well-marked trail to a high pass, a summit hut where strangers trade stories over hot soup, and the rest day for acclimatizing that they grumble about and take anyway. Deep-sea fishing brings out their Jupiter-sized optimism, since hours on a charter boat&apos;s rolling deck never shake their certainty that the big one is about to bite. Cross-country backpacking trips may be their greatest love: a rail pass, a sleeping bag, a route sketched in pencil, and the freedom to stay longer wherever people are friendly. Hostels and campgrounds suit them fine. They learn a few words of every language, eat whatever the locals eat, and still send holiday cards to a shepherd from the Pyrenees.</source>
        <translation>Schütze-Geborene sehen keine Karte an, ohne eine Route quer hindurch zu planen. Bergabenteuer rufen sie zuerst: ein gut markierter Weg zu einem hohen Pass, eine Gipfelhütte, in der Fremde bei heißer Suppe Geschichten tauschen, und der Ruhetag zur Akklimatisierung, über den sie murren und den sie dennoch einlegen. Hochseeangeln weckt ihren Optimismus im Jupiterformat, denn Stunden auf dem schwankenden Deck eines Charterboots erschüttern nie ihre Gewissheit, dass der große Fang gleich anbeißt. Rucksackreisen quer durchs Land sind vielleicht ihre große Liebe: ein Bahnpass, ein Schlafsack, eine mit Bleistift skizzierte Route und die Freiheit, länger zu bleiben, wo die Leute nett sind. Hostels und Zeltplätze genügen ihnen. Sie lernen ein paar Wörter jeder Sprache, essen, was die Einheimischen essen, und schicken noch immer Weihnachtskarten an einen Schäfer aus den Pyrenäen.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>You climb steadily toward what you want, like a mountain goat picking its way up a cliff one sure step at a time. Your ruling planet, Saturn, stands for time and structure, and you have a feel for both: you know what a task will take, and you budget for it. Earth keeps you practical, and your cardinal quality puts you in charge when a job needs doing; you stay until it is done. People trust you with money, plans, and promises because you keep all three. Your humor is dry and often catches people off guard, and you tend to grow more relaxed and playful with the years, as if you had saved your youth for later. You value tradition and ask the old-timers how things used to be done. Dull work does not put you off, and what you build tends to be standing decades later.</source>
        <translation>Sie steigen stetig Ihrem Ziel entgegen, wie ein Steinbock, der sich Schritt für sicheren Schritt eine Felswand hinaufarbeitet. Ihr Herrscher Saturn steht für Zeit und Struktur, und für beides haben Sie ein Gespür: Sie wissen, was eine Aufgabe kostet, und kalkulieren es ein. Die Erde macht Sie praktisch, und Ihre kardinale Qualität gibt Ihnen das Kommando, wenn etwas erledigt werden muss; Sie bleiben, bis es getan ist. Man vertraut Ihnen Geld, Pläne und Versprechen an, weil alle drei bei Ihnen gut aufgehoben sind. Ihr Humor ist trocken und überrumpelt oft, und mit den Jahren werden Sie meist gelöster und verspielter, als hätten Sie Ihre Jugend für später aufgehoben. Sie schätzen Traditionen und fragen die Alten, wie man es früher gemacht hat. Eintönige Arbeit schreckt Sie nicht, und was Sie bauen, steht meist noch nach Jahrzehnten.</translation>
    </message>
    <message>
        <source>Duty can crowd delight out of your life. You may work long past the point of sense, measure your worth by results, and look down on people who move more slowly. Saturn makes you cautious, and you sometimes turn down a good chance simply because it is new. Showing your feelings does not come easily, so others may think you cold when you are only reserved. Pessimism creeps in when things go badly. Even at a birthday party, part of your mind stays at the office, going over tomorrow&apos;s list and next quarter&apos;s numbers.</source>
        <translation>Die Pflicht kann die Freude aus Ihrem Leben verdrängen. Womöglich arbeiten Sie weit über jede Vernunft hinaus, messen Ihren Wert an Ergebnissen und blicken auf Langsamere herab. Saturn macht Sie vorsichtig, und manchmal schlagen Sie eine gute Gelegenheit aus, nur weil sie neu ist. Gefühle zu zeigen fällt Ihnen schwer, darum hält man Sie für kalt, wo Sie nur zurückhaltend sind. Läuft es schlecht, schleicht sich Pessimismus ein. Selbst auf einem Geburtstag bleibt ein Teil von Ihnen im Büro und geht die Liste für morgen und die Zahlen des nächsten Quartals durch.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Stier &amp;&amp; Jungfrau</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>Educational Trips<byte value="xd"/>
Luxurious Trips<byte value="xd"/>
Popular Tourist Locations</source>
        <translation>Bildungsreisen<byte value="xd"/>
Luxusreisen<byte value="xd"/>
Beliebte Reiseziele</translation>
    </message>
    <message>
        <source>Capricorn travelers like a trip with a purpose. Educational trips come first: a summer course in architecture, a guided tour of ancient ruins, or a week learning how cheese is made in an Alpine dairy. They see luxurious trips, with fine hotels and first-class seats, as a reward they have worked for. Popular tourist locations do not put them off either, because they respect the classics and want to stand inside the famous cathedral themselves. They plan carefully, compare prices, and keep every receipt in a labeled envelope. After a day of sightseeing they have seen more than anyone else in the group and still know where the car is parked.</source>
        <translation>Steinbock-Geborene mögen Reisen, die einen Zweck haben. Bildungsreisen stehen an erster Stelle: ein Sommerkurs in Architektur, eine Führung durch antike Ruinen oder eine Woche in einer Almkäserei, in der sie lernen, wie Käse entsteht. Luxusreisen mit feinen Hotels und Plätzen in der ersten Klasse sehen sie als verdiente Belohnung. Auch beliebte Reiseziele schrecken sie nicht ab, denn sie respektieren die Klassiker und wollen selbst einmal in der berühmten Kathedrale stehen. Sie planen sorgfältig, vergleichen Preise und bewahren jeden Beleg in einem beschrifteten Umschlag auf. Nach einem Besichtigungstag haben sie mehr gesehen als alle anderen in der Gruppe und wissen trotzdem noch, wo das Auto parkt.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <source>You see where things are heading before most people do, and you say so, even when it sounds odd at first. Uranus, one of your two rulers, brings sudden insight and a love of invention, while Saturn, the other, gives you the staying power to turn a bright idea into real change. An Air sign, you are happiest in the world of thought, talking about the future, science, or how a town could be run better. Like the water bearer who pours for everyone, you share knowledge and help freely, and you treat friends, neighbors, and strangers with the same respect. Your principles are fixed, like your sign, and no fashion moves them. You are original and tolerant, you serve the community garden or the school board year after year, and you have a knack for gathering unusual, talented people around a shared project.</source>
        <translation>Sie sehen früher als die meisten, wohin die Dinge steuern, und sagen es, auch wenn es erst seltsam klingt. Uranus, einer Ihrer beiden Herrscher, bringt plötzliche Einsichten und Erfindergeist, Saturn, der andere, das Durchhaltevermögen, aus einer zündenden Idee echten Wandel zu machen. Als Luftzeichen sind Sie in der Welt der Gedanken am glücklichsten und sprechen über die Zukunft, die Wissenschaft oder darüber, wie eine Stadt besser zu führen wäre. Wie der Wassermann, der für alle ausgießt, teilen Sie Wissen und Hilfe großzügig, und Freunden, Nachbarn und Fremden begegnen Sie mit demselben Respekt. Ihre Prinzipien sind fix wie Ihr Zeichen, keine Mode bringt sie ins Wanken. Sie sind originell und tolerant, engagieren sich Jahr für Jahr im Gemeinschaftsgarten oder im Elternbeirat und haben ein Händchen dafür, ungewöhnliche, begabte Köpfe um ein gemeinsames Projekt zu scharen.</translation>
    </message>
    <message>
        <source>Your independence can make you seem distant. You care about humanity as a whole, yet one upset person in front of you can leave you at a loss, and you may retreat into theory when a hug is what is needed. You can defend your opinions with the stubbornness of a fixed sign, even while describing yourself as open-minded. Rules that seem pointless provoke you, even when they protect someone. A sudden enthusiasm can pull you away from a promise you made last week. You also enjoy shocking people a little: friends have watched you argue for a position at dinner purely because everyone else at the table agreed with it.</source>
        <translation>Ihre Unabhängigkeit lässt Sie mitunter distanziert wirken. Die Menschheit als Ganzes liegt Ihnen am Herzen, doch ein einzelner aufgewühlter Mensch vor Ihnen macht Sie womöglich ratlos, und Sie flüchten sich in Theorie, wo eine Umarmung nötig wäre. Ihre Meinungen verteidigen Sie mit der Sturheit eines fixen Zeichens und nennen sich dabei aufgeschlossen. Sinnlos scheinende Regeln reizen Sie, selbst wenn sie jemanden schützen. Eine plötzliche Begeisterung kann Sie von einem Versprechen der Vorwoche abbringen. Sie schockieren auch gern ein wenig: Freunde sahen Sie beim Abendessen eine Position nur deshalb verteidigen, weil alle anderen am Tisch ihr zustimmten.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Gemini &amp;&amp; Libra</source>
        <translation>Zwillinge &amp;&amp; Waage</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Ecological Trips<byte value="xd"/>
Sporting Trips</source>
        <translation>Ökoreisen<byte value="xd"/>
Sportreisen</translation>
    </message>
    <message>
        <source>Aquarians travel to see how things could be done differently. An ecological trip feeds their forward-looking Air minds: a week measuring sea turtles for researchers, a bicycle tour of a car-free island, or a stay at an eco-lodge that runs on sun and wind alone. They are drawn to sporting trips too, often unusual ones: kiteboarding lessons, a hut-to-hut cross-country ski tour, or a tournament in a sport few people have heard of. They take the train when they can, carry their own water bottle and travel mug, and trade addresses with volunteers from half a dozen countries. A quirky museum of inventions delights them more than another famous palace.</source>
        <translation>Wassermann-Geborene reisen, um zu sehen, wie es anders ginge. Eine Ökoreise nährt ihren zukunftsgewandten Luftgeist: eine Woche, in der sie für die Forschung Meeresschildkröten vermessen, eine Radtour über eine autofreie Insel oder ein Aufenthalt in einer Eco-Lodge, die allein mit Sonne und Wind läuft. Auch Sportreisen ziehen sie an, oft ungewöhnliche: Kitesurfkurse, eine Langlauftour von Hütte zu Hütte oder ein Turnier in einer Sportart, von der kaum jemand gehört hat. Wenn möglich nehmen sie den Zug, haben eigene Trinkflasche und Thermobecher dabei und tauschen Adressen mit Freiwilligen aus einem halben Dutzend Ländern. Ein schrulliges Erfindermuseum begeistert sie mehr als der nächste berühmte Palast.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
    <message>
        <source>You feel the world through your skin, and there is room in your compassion for almost everyone. Neptune lends you imagination, and Jupiter, your other ruler, a generous faith in people. As a Water sign you absorb whatever surrounds you: you pick up moods and hidden needs, often before a friend has found the words. Your sign&apos;s two fish swim in opposite directions, and you, too, feel the pull of both dreams and daily life; out of that tension comes your creative streak, whether you paint, write, play music, or invent a bedtime story on the spot. Mutable by nature, you flow around obstacles instead of battering them. People confide their sorrows in you because you never judge, and they leave lighter than they came.</source>
        <translation>Sie erleben die Welt mit jeder Faser, und Ihr Mitgefühl hat Platz für fast jeden. Neptun leiht Ihnen Fantasie, Jupiter, Ihr zweiter Herrscher, ein großzügiges Vertrauen in Menschen. Als Wasserzeichen nehmen Sie auf, was Sie umgibt: Sie erfassen Stimmungen und verborgene Bedürfnisse, oft bevor ein Freund die Worte dafür gefunden hat. Die beiden Fische Ihres Zeichens schwimmen in entgegengesetzte Richtungen, und auch Sie fühlen den Sog von Träumen und Alltag; aus dieser Spannung entsteht Ihre kreative Ader, ob Sie malen, schreiben, musizieren oder aus dem Stegreif eine Gutenachtgeschichte erfinden. Veränderlich von Natur, umfließen Sie Hindernisse, statt gegen sie anzurennen. Menschen vertrauen Ihnen ihren Kummer an, weil Sie nie urteilen, und gehen leichter, als sie gekommen sind.</translation>
    </message>
    <message>
        <source>Your sympathy can lead you to take on other people&apos;s troubles until you are carrying far more than your share. You find it hard to say no, boundaries blur, and you can end up feeling used. Sometimes you see people as you wish them to be. When bills, deadlines, or difficult conversations arrive, you may drift into daydreams instead, and the envelopes pile up unopened on the hall table while you write a song for a friend&apos;s birthday.</source>
        <translation>Aus Anteilnahme übernehmen Sie womöglich fremde Sorgen, bis Sie weit mehr tragen, als Ihnen zukommt. Nein zu sagen fällt Ihnen schwer, Grenzen verschwimmen, und am Ende fühlen Sie sich ausgenutzt. Manchmal sehen Sie Menschen so, wie Sie sie gern hätten. Kommen Rechnungen, Fristen oder schwierige Gespräche, flüchten Sie womöglich in Tagträume, und die Umschläge stapeln sich ungeöffnet auf der Flurkommode, während Sie ein Lied zum Geburtstag eines Freundes schreiben.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Scorpio</source>
        <translation>Krebs &amp;&amp; Skorpion</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Mountain trips<byte value="xd"/>
Water Sports</source>
        <translation>Bergreisen<byte value="xd"/>
Wassersport</translation>
    </message>
    <message>
        <source>Pisceans travel by feeling as much as by plan. Mountain trips appeal to their dreamy side, with misty valleys, quiet chapels, and wildflower meadows above the tree line. True to their element, they are most at home in water: a swim in a mountain lake, a morning on a paddleboard, or a canoe on a quiet river makes them lose track of time. They love music festivals, sunsets, and fishing harbors, and they fill a sketchbook where others would take photos.</source>
        <translation>Fische-Geborene reisen ebenso nach Gefühl wie nach Plan. Bergreisen sprechen ihre verträumte Seite an, mit nebligen Tälern, stillen Kapellen und Blumenwiesen oberhalb der Baumgrenze. Ganz ihrem Element gemäß fühlen sie sich im Wasser am wohlsten: Ein Bad im Bergsee, ein Morgen auf dem SUP-Board oder eine Kanufahrt auf einem ruhigen Fluss lässt sie die Zeit vergessen. Sie lieben Musikfestivals, Sonnenuntergänge und Fischerhäfen, und wo andere fotografieren, füllen sie ein Skizzenbuch.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Für dieses Programm ist möglicherweise eine neue Version verfügbar.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Möchten Sie jetzt nach Updates suchen?</translation>
    </message>
</context>
<context>
    <name>quenlow::AboutWindow</name>
    <message>
        <source>Quenlow generates your travel compatibility based on the sun signs of Western Astrology. This shows how well you and your partner get along as traveling companions. Copyright (c) 2026 Quenlow. All rights reserved.</source>
        <translation>Quenlow ermittelt anhand der Sternzeichen der westlichen Astrologie Ihre Reisekompatibilität: wie gut Sie und Ihre Begleitung als Reisegefährten zusammenpassen. Copyright (c) 2026 Quenlow. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Hier klicken und %1 besuchen</translation>
    </message>
    <message>
        <source>Home business opportunity! Start your own Internet business and make money online: get this software fully branded for your own web site.</source>
        <translation>Geschäftsidee für zu Hause! Gründen Sie Ihr eigenes Internetgeschäft und verdienen Sie online Geld: mit diesem Programm unter Ihrer eigenen Marke.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Hier erfahren Sie mehr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quenlow::ExitWindow</name>
    <message>
        <source>Free programs like this one can be created and maintained only with the support of their users. The best way to support us is to visit our forum at www.quenlow.example regularly and take part in its discussions and other activities.</source>
        <translation>Kostenlose Programme wie dieses gibt es nur dank der Unterstützung ihrer Nutzer. Am besten helfen Sie uns, indem Sie unser Forum auf www.quenlow.example regelmäßig besuchen und bei Diskussionen und Aktionen mitmachen.</translation>
    </message>
    <message>
        <source>Please visit our forum at www.quenlow.example regularly and support it by taking part in the discussions and other activities. Without such regular visits we cannot support and maintain these programs.</source>
        <translation>Besuchen Sie regelmäßig unser Forum auf www.quenlow.example und unterstützen Sie es, indem Sie bei Diskussionen und Aktionen mitmachen. Ohne solche Besuche können wir diese Programme nicht weiter betreuen und pflegen.</translation>
    </message>
    <message>
        <source>www.quenlow.example is a free online discussion forum for all things esoteric. To help us develop and maintain this software, please visit it regularly.</source>
        <translation>www.quenlow.example ist ein kostenloses Onlineforum rund um die Esoterik. Bitte besuchen Sie es regelmäßig: So helfen Sie uns, dieses Programm weiterzuentwickeln und zu pflegen.</translation>
    </message>
    <message>
        <source>Our forum at www.quenlow.example needs your help! Visiting it regularly and taking part in its discussions and activities helps us maintain and develop more programs like this one.</source>
        <translation>Unser Forum auf www.quenlow.example braucht Ihre Hilfe! Mit regelmäßigen Besuchen und Beiträgen zu Diskussionen und Aktionen helfen Sie uns, weitere Programme wie dieses zu entwickeln und zu pflegen.</translation>
    </message>
    <message>
        <source>Enjoyed this software? Then try our other astrology, psychic, tarot, numerology and occult programs. They are simple, easy to use, fun and informative. Try them out and share the experience with your friends and family!</source>
        <translation>Hat Ihnen dieses Programm gefallen? Dann probieren Sie auch unsere anderen Programme zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultismus aus. Sie sind einfach zu bedienen, unterhaltsam und informativ. Testen Sie sie und erzählen Sie Freunden und Familie davon!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Jetzt %1 besuchen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Freunden empfehlen</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;weiterempfehlen</translation>
    </message>
    <message>
        <source>Download Veltrano</source>
        <translation>Veltrano herunterladen</translation>
    </message>
    <message>
        <source>Click Here To Visit Veltrano</source>
        <translation>Zur Veltrano-Website</translation>
    </message>
</context>
<context>
    <name>quenlow::InputWindow</name>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Gespeicherte Deutung ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Your Details</source>
        <translation>Ihre Angaben</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your birth month</source>
        <translation>Ihr Geburtsmonat</translation>
    </message>
    <message>
        <source>Your birth day</source>
        <translation>Ihr Geburtstag</translation>
    </message>
    <message>
        <source>Your birth year</source>
        <translation>Ihr Geburtsjahr</translation>
    </message>
    <message>
        <source>Your Travel Companion&apos;s Details</source>
        <translation>Angaben zu Ihrer Reisebegleitung</translation>
    </message>
    <message>
        <source>Your companion&apos;s name</source>
        <translation>Name Ihrer Begleitung</translation>
    </message>
    <message>
        <source>Your companion&apos;s birth month</source>
        <translation>Geburtsmonat Ihrer Begleitung</translation>
    </message>
    <message>
        <source>Your companion&apos;s birth day</source>
        <translation>Geburtstag Ihrer Begleitung</translation>
    </message>
    <message>
        <source>Your companion&apos;s birth year</source>
        <translation>Geburtsjahr Ihrer Begleitung</translation>
    </message>
    <message>
        <source>&amp;Get Our Travel Compatibility</source>
        <translation>Reisekompatibilität &amp;ermitteln</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Please enter your companion&apos;s name</source>
        <translation>Bitte geben Sie den Namen Ihrer Begleitung ein.</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Quenlow (*.qnl)</source>
        <translation>Quenlow (*.qnl)</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Bitte überprüfen Sie die Datei.</translation>
    </message>
</context>
<context>
    <name>quenlow::MainWindow</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Onlinehilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Über das &amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;Geld verdienen</translation>
    </message>
</context>
<context>
    <name>quenlow::OfferFrame</name>
    <message>
        <source>Offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Co-brand this software for your site: put your site&apos;s name and link here to increase loyalty and traffic. See Help for details, or click here for more info on co-branding.</source>
        <translation>Co-Branding für Ihre Website: Ihr Name und Ihr Link an dieser Stelle bringen treue Besucher und mehr Traffic. Mehr dazu in der Hilfe oder mit einem Klick hier.</translation>
    </message>
    <message>
        <source>Home business opportunity: start your own Internet business and make money online. Get this software fully branded for your website - click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie online Geld mit Ihrem eigenen Internetgeschäft – mit diesem Programm unter Ihrer Marke. Klicken Sie hier für Details.</translation>
    </message>
</context>
<context>
    <name>quenlow::Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
<context>
    <name>quenlow::ReportArea</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>After %1</source>
        <extracomment>Where a link stands in the report, for screen readers: %1 the label before it and the start of that label&apos;s text, as &quot;Name: Ann&quot;.</extracomment>
        <translation>Nach %1</translation>
    </message>
</context>
<context>
    <name>quenlow::ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF file instead?</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Möchten Sie den Bericht stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save Your Quenlow Result ....</source>
        <translation>Ihr Quenlow-Ergebnis speichern …</translation>
    </message>
    <message>
        <source>Rich Text Format (*.qnl)</source>
        <translation>Rich-Text-Format (*.qnl)</translation>
    </message>
</context>
<context>
    <name>quenlow::ResultWindow</name>
    <message>
        <source>Result Pages</source>
        <translation>Ergebnisseiten</translation>
    </message>
    <message>
        <source>Travel Compatibility</source>
        <translation>Reisekompatibilität</translation>
    </message>
    <message>
        <source>Your Sun Sign Profile</source>
        <translation>Ihr Sternzeichen</translation>
    </message>
    <message>
        <source>Your Companion&apos;s Sun Sign Profile</source>
        <translation>Sternzeichen Ihrer Begleitung</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Kind Of Travel</source>
        <translation>Reisestil</translation>
    </message>
    <message>
        <source>Your Kind of Travel</source>
        <translation>Ihr Reisestil</translation>
    </message>
    <message>
        <source>Your Partner&apos;s Kind of Travel</source>
        <translation>Reisestil Ihrer Begleitung</translation>
    </message>
    <message>
        <source>Travel Profile</source>
        <translation>Reiseprofil</translation>
    </message>
    <message>
        <source>Your Travel Profile</source>
        <translation>Ihr Reiseprofil</translation>
    </message>
    <message>
        <source>Your Partner&apos;s Travel Profile</source>
        <translation>Reiseprofil Ihrer Begleitung</translation>
    </message>
    <message>
        <source>Travel Kind</source>
        <translation>Reisestil</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Rulling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <source>BirthStone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Passende Sternzeichen</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Berühmte Persönlichkeiten dieses Zeichens</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <source>Sun Sign</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Sun Sign Picture</source>
        <translation>Bild des Sternzeichens</translation>
    </message>
    <message>
        <source>Travel Compatibility of %1</source>
        <translation>%1 auf Reisen</translation>
    </message>
</context>
</TS>
