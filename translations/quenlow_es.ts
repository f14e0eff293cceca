<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Calendar</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>PairTable</name>
    <message>
        <source>Two rams at a baggage carousel in Nairobi are already arguing over whose bag will come out first. In the Maasai Mara the contest moves to the front seat of the safari vehicle, and the guide, who has driven competitive families before, flips a coin for it each morning. On the second day the loser rides in the back, looking out the wrong side, and so is the one who sees a cheetah climb onto a termite mound not thirty yards off.</source>
        <translation>Dos carneros ante la cinta de equipajes de Nairobi ya discuten qué maleta saldrá antes. En el Masái Mara la pugna pasa al asiento delantero del vehículo de safari, y el guía, curtido en familias competitivas, lo echa a cara o cruz cada mañana. El segundo día el perdedor va detrás, mirando por el lado equivocado, y por eso es quien ve a un guepardo subirse a un termitero a menos de treinta metros.</translation>
    </message>
    <message>
        <source>In Antigua, Guatemala, the ram wants a volcano, the bull breakfast in a courtyard cafe. Pacaya wins, with a local guide. The ram charges up the black cinder trail; the bull hires one of the horse taxis that wait at the trailhead. On the lava field below the summit the bull is toasting a marshmallow over a warm vent when the ram arrives, red-faced, and asks for one.</source>
        <translation>En Antigua Guatemala, el carnero quiere un volcán; el toro, desayunar en el patio de un café. Gana el Pacaya, con guía local. El carnero embiste el sendero de ceniza negra; el toro alquila uno de los caballos-taxi que esperan al pie de la ruta. En el campo de lava bajo la cumbre, el toro tuesta una nube de azúcar sobre una grieta caliente cuando llega el carnero, colorado, y le pide una.</translation>
    </message>
    <message>
        <source>On the flight to Taipei the twins read aloud about Raohe Street&apos;s night market, and by touchdown the ram has a plan: eat all of it. They climb Elephant Mountain in the morning and spend the evening eating, from the pepper buns at the temple gate to the last grilled squid. The next leg goes worse: the tickets to Hualien stay on the nightstand, and the twins spend the two-hour wait for the next train making friends on the platform while the ram paces.</source>
        <translation>En el vuelo a Taipéi los gemelos leen en alto sobre el mercado nocturno de la calle Raohe, y al aterrizar el carnero tiene un plan: comérselo entero. Suben de mañana a la montaña del Elefante y por la tarde no paran de comer, de los bollos de pimienta de la puerta del templo al último calamar a la brasa. El tramo siguiente va peor: los billetes a Hualien se quedan en la mesilla, y los gemelos pasan las dos horas hasta el próximo tren haciendo amigos en el andén mientras el carnero da vueltas.</translation>
    </message>
    <message>
        <source>The ram&apos;s idea of bliss is a night in a tent after a day on a mountain bike, but the crab booked this trip. In the Philippines it starts on Corregidor, the island fortress in Manila Bay where American and Filipino troops held out in 1942, and they quarrel when the ram rushes the ruins the crab wants to take slowly. El Nido mends things: a day on a bangka, an outrigger boat, among limestone cliffs and hidden lagoons. The ram is first into the water at every stop, and the crab, who planned to stay aboard, is the last one out.</source>
        <translation>La dicha del carnero es una noche en tienda tras un día de bici de montaña, pero este viaje lo reservó el cangrejo. En Filipinas empieza en Corregidor, la isla fortaleza de la bahía de Manila donde tropas estadounidenses y filipinas resistieron en 1942, y riñen cuando el carnero corre por las ruinas que el cangrejo quiere ver con calma. El Nido lo arregla: un día en bangka, una barca con balancines, entre acantilados calizos y lagunas ocultas. El carnero es el primero en tirarse al agua en cada parada, y el cangrejo, que pensaba quedarse a bordo, el último en salir.</translation>
    </message>
    <message>
        <source>Loud, bright, and generous, the ram and the lion want a trip worth retelling. In South Africa that means a private reserve on the edge of Kruger National Park, an open vehicle with a ranger and a tracker, and then a suite in Cape Town below Table Mountain. Mars and the Sun both like to be in charge, and every dinner becomes a contest over the day&apos;s best tale. Back home the lion tells the story of the leopard in the marula tree, and tells it better than the ram, who spotted it.</source>
        <translation>Ruidosos, brillantes y generosos, el carnero y el león quieren un viaje digno de contarse. En Sudáfrica eso significa una reserva privada junto al Parque Nacional Kruger, un vehículo abierto con guarda y rastreador, y luego una suite en Ciudad del Cabo al pie de la Montaña de la Mesa. A Marte y al Sol les gusta mandar, y cada cena es un duelo por la mejor anécdota del día. Ya en casa, el león cuenta lo del leopardo subido al marula, y lo cuenta mejor que el carnero, que fue quien lo vio.</translation>
    </message>
    <message>
        <source>The maiden arrives with a laminated plan, two rain ponchos, and notes on the birds; the ram brings a backpack and a hunch. In Costa Rica the first detour eats half a day, and they have words at a fruit stand. Then a naturalist leads them over the hanging bridges of Monteverde, where the ram loves the height and the maiden spots a quetzal and writes down the time. Mercury made one a noticer and Mars the other a mover, yet on the bus to San José it is the ram who asks which bird that was, and when.</source>
        <translation>La doncella llega con un plan plastificado, dos ponchos de lluvia y apuntes sobre aves; el carnero trae una mochila y una corazonada. En Costa Rica el primer desvío se come medio día, y discuten en un puesto de fruta. Luego un naturalista los guía por los puentes colgantes de Monteverde, donde al carnero le encanta la altura y la doncella avista un quetzal y anota la hora. Mercurio la hizo a ella fijarse en todo y Marte a él no parar quieto, pero en el autobús a San José es el carnero quien pregunta qué pájaro era aquel, y a qué hora.</translation>
    </message>
    <message>
        <source>At Noosa, on Australia&apos;s Sunshine Coast, the ram talks the scales into a surf lesson on the gentle waves of Main Beach. The scales stand up once, gracefully, and declare the sport mastered; the ram stays out until the instructor packs up. In the evening the scales choose: the boutiques of Hastings Street, then a table facing the water. Mars and Venus spend dinner arguing over who looked better on a board.</source>
        <translation>En Noosa, en la Sunshine Coast australiana, el carnero convence a la balanza para dar una clase de surf en las suaves olas de Main Beach. La balanza se pone en pie una vez, con elegancia, y da el deporte por dominado; el carnero sigue en el agua hasta que el monitor recoge. Por la noche elige la balanza: las boutiques de Hastings Street y luego una mesa frente al mar. Marte y Venus pasan la cena discutiendo quién lucía mejor sobre la tabla.</translation>
    </message>
    <message>
        <source>Belize has more than one trip can hold, and the ram and the scorpion want most of it: a guided hike in the Cockscomb jaguar reserve, cave tubing, and Half Moon Caye, hours out by boat. The scorpion calls the island a wasted day; the ram books it anyway. On the platform above the nesting red-footed boobies, the scorpion falls silent, then admits the ram was right, and the ram is too surprised to gloat.</source>
        <translation>Belice ofrece más de lo que cabe en un viaje, y el carnero y el escorpión lo quieren casi todo: una ruta guiada por la reserva de jaguares de Cockscomb, cuevas en flotador y Half Moon Caye, a horas en barco. El escorpión dice que la isla es un día perdido; el carnero la reserva igual. En la plataforma sobre los piqueros patirrojos que anidan, el escorpión enmudece y luego admite que el carnero tenía razón, y este, atónito, ni presume.</translation>
    </message>
    <message>
        <source>Any dare becomes a race for the ram and the archer, and Rotorua, on New Zealand&apos;s North Island, sells dares by the hour. They ride the Skyline luge down the hill five times, and every finish is disputed. Then a guide takes them rafting on the Kaituna River, over Tutea Falls, a drop of more than twenty feet. At dinner each plays the outfitter&apos;s video of the plunge in slow motion, to show who screamed.</source>
        <translation>Cualquier reto es una carrera para el carnero y el arquero, y Rotorua, en la Isla Norte de Nueva Zelanda, vende retos por horas. Bajan cinco veces la colina en el trineo del Skyline, y cada llegada se disputa. Luego un guía los lleva en rafting por el río Kaituna, cascada Tutea abajo, un salto de más de seis metros. En la cena cada uno pone a cámara lenta el vídeo de la caída que grabó la empresa, para demostrar quién gritó.</translation>
    </message>
    <message>
        <source>The goat has Jordan planned to the hour; the ram packed the night before. At Petra the goat wants the Treasury before the crowds, the ram the eight hundred steps to the Monastery, now. Both natural commanders, they spend a morning giving orders in opposite directions. Peace comes with a Bedouin guide and a back trail from Little Petra that neither had heard of. The goat writes it in for next year.</source>
        <translation>La cabra lleva Jordania planificada hora a hora; el carnero hizo la maleta la víspera. En Petra la cabra quiere ver el Tesoro antes que las multitudes, y el carnero, subir ya los ochocientos escalones hasta el Monasterio. Mandones natos, pasan una mañana dando órdenes en direcciones opuestas. La paz llega con un guía beduino y un sendero trasero desde la Pequeña Petra que ninguno conocía. La cabra lo apunta para el año que viene.</translation>
    </message>
    <message>
        <source>Late August on Heimaey, off Iceland&apos;s south coast, brings the puffling nights: young puffins, drawn by the town lights, crash-land in the streets, and townspeople box them up to set free over the sea the next day. The water bearer volunteers them both, then logs every bird, while the ram turns the rescue into a race and claims, with no witnesses, to have released the farthest flier.</source>
        <translation>A finales de agosto, en Heimaey, frente a la costa sur de Islandia, llegan las noches de los frailecillos jóvenes: atraídos por las luces, se estrellan en las calles, y los vecinos los guardan en cajas para soltarlos sobre el mar al día siguiente. El aguador los apunta a ambos como voluntarios y registra cada ave; el carnero convierte el rescate en carrera y asegura, sin testigos, haber soltado al que más lejos voló.</translation>
    </message>
    <message>
        <source>A dreamer and a charger sound hopeless together until they find water. On a guided canyoneering day near Costa Rica&apos;s Arenal Volcano, rappelling down one waterfall after another, the fish goes first at every drop. Lunch is pineapple on a rock midstream while toucans cross the gorge overhead. The ram eats standing up.</source>
        <translation>Un soñador y un impetuoso parecen incompatibles hasta que encuentran agua. En un día de barranquismo guiado junto al volcán Arenal, en Costa Rica, bajando en rápel una cascada tras otra, el pez va primero en cada salto. Comen piña sobre una roca en mitad del río mientras los tucanes cruzan el cañón por encima. El carnero come de pie.</translation>
    </message>
    <message>
        <source>Lunch in Lyon lasts until four, and neither bull minds. They come back every spring to the same small hotel on the Saône and the same bouchon, one of the city&apos;s checked-tablecloth bistros, whose owner brings the pink praline tart unasked. Mornings go to the silk weavers&apos; workshops of the Croix-Rousse or the covered market named for Paul Bocuse, where they buy cheese as others buy postcards. Once the management changed the pillows, and the bulls have not forgiven it.</source>
        <translation>En Lyon se come hasta las cuatro, y a ninguno de los dos toros le importa. Vuelven cada primavera al mismo hotelito a orillas del Saona y al mismo bouchon, uno de esos bistrós de manteles de cuadros, cuyo dueño les trae sin pedirla la tarta de praliné rosa. Las mañanas son para los talleres de los tejedores de seda de la Croix-Rousse o el mercado cubierto Paul Bocuse, donde compran queso como otros compran postales. Una vez la dirección cambió las almohadas, y los toros aún no se lo han perdonado.</translation>
    </message>
    <message>
        <source>Six neighborhoods before lunch is the twins&apos; idea of a morning, so in Mexico City the bull chooses the afternoon: a cafe in Coyoacán near Frida Kahlo&apos;s Blue House, hot chocolate, and churros. The twins spend it chatting with the next table and leave invited to an opening in Colonia Roma. The bull comes too and claims the gallery&apos;s one armchair.</source>
        <translation>Para los gemelos, una mañana son seis barrios antes de comer, así que en Ciudad de México el toro elige la tarde: un café en Coyoacán cerca de la Casa Azul de Frida Kahlo, chocolate caliente y churros. Los gemelos la pasan charlando con la mesa de al lado y salen invitados a una inauguración en la colonia Roma. El toro también va y se adueña del único sillón de la galería.</translation>
    </message>
    <message>
        <source>A rice barge turned houseboat, drifting through the backwaters of Kerala in southern India, could keep these two happy for a week. The crew includes a cook, which is all the bull needs to know. They glide past paddy fields and village churches, the crab waving to children on shore, and eat fish curry and lacy rice pancakes on deck. The crab frets when the boat ties up at dusk on a strange canal; the bull sleeps through it. By the third night the crab does too.</source>
        <translation>Una barcaza arrocera convertida en casa flotante, a la deriva por los canales de Kerala, en el sur de la India, los haría felices una semana. Hay cocinero a bordo, y el toro no necesita saber más. Se deslizan entre arrozales e iglesias de pueblo, el cangrejo saludando a los niños de la orilla, y en cubierta comen curri de pescado y crepes de arroz finos como encaje. El cangrejo se inquieta cuando amarran al anochecer en un canal desconocido; el toro ni se entera. A la tercera noche, el cangrejo tampoco.</translation>
    </message>
    <message>
        <source>The hotel is settled in minutes, because the lion and the bull share a weakness for luxury. Everything else takes longer. In Milan an afternoon in the Galleria goes to a debate over a handbag the lion calls an investment. They agree on exactly one thing, the saffron risotto at a trattoria by the Navigli canals, until the last night adds another: a box at La Scala, where the lion spends the first act sure the whole house is watching and the second as lost in the music as the bull.</source>
        <translation>El hotel se decide en minutos, porque el león y el toro comparten debilidad por el lujo. Todo lo demás cuesta más. En Milán, una tarde en la Galleria se va en debatir un bolso que el león llama inversión. Coinciden en una sola cosa, el risotto al azafrán de una trattoria junto a los canales de los Navigli, hasta que la última noche suma otra: un palco en La Scala, donde el león pasa el primer acto seguro de que todo el teatro lo mira, y el segundo tan absorto en la música como el toro.</translation>
    </message>
    <message>
        <source>The maiden and the bull want a quiet week with good food, and they find it in the Dutch countryside: a farm stay that composts everything, a bike path on the dikes to the windmills of Kinderdijk, and a cheesemaker down every lane. The maiden has researched all of it, and the bull has tasted most of it. The week&apos;s only argument is whether a fourth wedge of boerenkaas, farmhouse Gouda, counts as research.</source>
        <translation>La doncella y el toro quieren una semana tranquila y bien comida, y la encuentran en el campo holandés: una granja que lo composta todo, un carril bici por los diques hasta los molinos de Kinderdijk y un quesero en cada camino. La doncella lo ha investigado todo, y el toro lo ha probado casi todo. La única discusión de la semana es si una cuarta cuña de boerenkaas, gouda de granja, cuenta como investigación.</translation>
    </message>
    <message>
        <source>For the bull and the scales, a trip has to look as good as it feels. On the Greek island of Hydra, where no cars run and luggage rides up from the port by donkey, they find a gallery, a silversmith, and a harbor table in the shade. Style is never in dispute between them; time is. Every evening one more shop makes the scales late for dinner, and the bull waits, unmoved. On their final evening the bull goes to fetch the scales and returns an hour later, wearing a ring.</source>
        <translation>Para el toro y la balanza, un viaje tiene que lucir tanto como se disfruta. En la isla griega de Hidra, sin coches y donde el equipaje sube del puerto a lomos de burro, encuentran una galería, un platero y una mesa a la sombra junto al muelle. El estilo nunca los enfrenta; el tiempo, sí. Cada tarde una tienda más retrasa a la balanza para la cena, y el toro espera, impasible. La última noche el toro va a buscar a la balanza y vuelve una hora después con un anillo puesto.</translation>
    </message>
    <message>
        <source>In Chiapas, in southern Mexico, the bull and the scorpion stay at a jungle lodge near the ruins of Palenque, with a fine kitchen and howler monkeys in the trees. Opposite signs and both fixed, they never speak first after a quarrel. When one flirts with the charming manager, the other stays silent until breakfast. Then the howlers start up, and neither can keep a straight face.</source>
        <translation>En Chiapas, en el sur de México, el toro y el escorpión se alojan en un hotel en la selva cerca de las ruinas de Palenque, con buena cocina y monos aulladores en los árboles. Signos opuestos y ambos fijos, tras una pelea ninguno habla primero. Cuando uno coquetea con el encantador gerente, el otro calla hasta el desayuno. Entonces arrancan los aulladores, y ninguno de los dos logra mantenerse serio.</translation>
    </message>
    <message>
        <source>The archer wants to walk Scotland&apos;s West Highland Way, ninety-six miles, everything in one pack; the bull would rather have Edinburgh in August, a soft bed, and a play at the festival. Their quarrels are always about comfort, and each has called the other lazy or reckless. This time they part for a week. The archer sets off from Milngavie, happy with blisters, while the bull works through the Fringe program from a townhouse hotel. At Fort William the bull steps off the train holding dry socks, and the archer sits down on the platform to change.</source>
        <translation>El arquero quiere recorrer la West Highland Way escocesa, 154 kilómetros con todo en una mochila; el toro prefiere Edimburgo en agosto, una cama blanda y una obra del festival. Siempre discuten por la comodidad, y cada uno ha llamado al otro vago o temerario. Esta vez se separan una semana. El arquero sale de Milngavie, feliz con sus ampollas, mientras el toro repasa el programa del Fringe desde un hotel en una casa señorial. En Fort William el toro baja del tren con calcetines secos, y el arquero se sienta en el andén para cambiarse.</translation>
    </message>
    <message>
        <source>Not a cent is wasted and not a pleasure skipped when the goat and the bull pool their money. In Vienna it pays for a guided morning at Schönbrunn, the Bruegels at the Kunsthistorisches Museum, and a coffeehouse where one slice of cake buys a table for the afternoon. The best find is a Heuriger, a winemaker&apos;s tavern at the city&apos;s edge, and after three nights running the goat figures it costs less than staying in.</source>
        <translation>Ni un céntimo se malgasta ni un placer se pierde cuando la cabra y el toro juntan su dinero. En Viena les da para una mañana guiada en Schönbrunn, los Bruegel del Kunsthistorisches Museum y un café donde una porción de tarta da derecho a mesa toda la tarde. El mejor hallazgo es un Heuriger, una taberna de viticultor en las afueras, y tras tres noches seguidas la cabra calcula que sale más barato que quedarse en el hotel.</translation>
    </message>
    <message>
        <source>Velvet chairs, fine dining, and a gallery or two make the bull&apos;s perfect weekend. The water bearer would trade all of it for a morning on an urban farm and an afternoon cheering a rowing race. In Copenhagen the water bearer drags the bull up CopenHill, a ski slope on the roof of a waste-to-energy plant. Up there the bull finds a bar, a view of the harbor, and a water bearer eager to explain how trash becomes heat. Dinner is at a restaurant with its own kitchen garden, chosen by the water bearer for its compost and approved by the bull, after one bite, for its carrots.</source>
        <translation>Butacas de terciopelo, alta cocina y alguna galería: ese es el fin de semana perfecto del toro. El aguador lo cambiaría todo por una mañana en un huerto urbano y una tarde animando una regata. En Copenhague arrastra al toro a lo alto de CopenHill, una pista de esquí sobre el tejado de una planta que convierte residuos en energía. Allí arriba el toro encuentra un bar, vistas al puerto y un aguador deseando explicar cómo la basura se vuelve calor. Cenan en un restaurante con huerto propio, elegido por el aguador por su compost y aprobado por el toro, al primer bocado, por sus zanahorias.</translation>
    </message>
    <message>
        <source>In Alpbach, a village of flower-hung chalets in the Austrian Tyrol, the bull and the fish take a family-run hotel and ride the gondola to the high meadows. They walk until the fish stops to stare at the peaks for the tenth time, then eat at whichever mountain hut the bull has judged best for strudel. The fish never knows when the last lift runs, so the bull now carries the timetable. The fish calls this romantic.</source>
        <translation>En Alpbach, un pueblo de chalés cubiertos de flores en el Tirol austriaco, el toro y el pez se alojan en un hotel familiar y suben en telecabina a los prados altos. Caminan hasta que el pez se para por décima vez a contemplar las cumbres, y comen en el refugio que el toro haya juzgado mejor para el strudel. El pez nunca sabe a qué hora baja el último remonte, así que ahora el toro lleva el horario. El pez lo llama romántico.</translation>
    </message>
    <message>
        <source>The twins give Seoul three days and try their ten words of Korean on everyone. They chase the cafes of Seongsu-dong, where shoemakers still work beside coffee roasters, and ride up Namsan after dark. All that talk leaves no time to book, and by night two they have nowhere to sleep. They land in a Bukchon hanok, a traditional wooden house turned guesthouse, and both later claim it was the plan.</source>
        <translation>Los gemelos le dan tres días a Seúl y prueban con todo el mundo sus diez palabras de coreano. Recorren los cafés de Seongsu-dong, donde los zapateros aún trabajan junto a los tostadores de café, y suben al Namsan de noche. Tanta charla no deja tiempo para reservar, y la segunda noche no tienen dónde dormir. Acaban en un hanok de Bukchon, una casa tradicional de madera convertida en pensión, y luego ambos juran que era el plan.</translation>
    </message>
    <message>
        <source>The twins flit and the crab nests. In the Stockholm archipelago, some thirty thousand islands trailing out into the Baltic, that could mean a fight every morning. Instead the crab rents a red cottage on Grinda and stays put, and the twins ride the ferries to a different island each day: Finnhamn, Svartsö, a rock with one cafe. Every evening they come back on the last boat with gossip and smoked fish, and the crab has the sauna warm. On the final day the crab takes the ferry alone, and the twins stay behind to heat the sauna.</source>
        <translation>Los gemelos revolotean y el cangrejo anida. En el archipiélago de Estocolmo, unas treinta mil islas que se adentran en el Báltico, eso podría suponer una pelea cada mañana. En cambio, el cangrejo alquila una casita roja en Grinda y no se mueve, y los gemelos toman el ferri a una isla distinta cada día: Finnhamn, Svartsö, una roca con un solo café. Cada tarde vuelven en el último barco con chismes y pescado ahumado, y el cangrejo tiene la sauna caliente. El último día el cangrejo toma el ferri solo, y los gemelos se quedan para calentar la sauna.</translation>
    </message>
    <message>
        <source>The lion and the twins love a crowd, and in Buenos Aires nobody goes out before midnight. By then they have found the bar hidden behind a flower shop, and the lion, dressed for tango, is twice taken for a celebrity. At the milonga, a neighborhood dance hall, a retired dentist teaches the twins three steps, but the lion, who knows none, is asked first.</source>
        <translation>Al león y a los gemelos les encanta el gentío, y en Buenos Aires nadie sale antes de medianoche. Para entonces ya han dado con el bar oculto tras una floristería, y al león, vestido para el tango, lo toman dos veces por un famoso. En la milonga, un salón de baile de barrio, un dentista jubilado enseña tres pasos a los gemelos, pero al león, que no sabe ninguno, lo sacan primero.</translation>
    </message>
    <message>
        <source>By the time they land in Lisbon, the maiden has the tram routes memorized and the twins have lost the hotel address. The twins fidget while an estuary guide names every shorebird, and the maiden wilts in the third bar in Bairro Alto. Mercury rules them both, so at least the quarrels are articulate. The baroque library at Coimbra silences them, and the twins, told that bats living in it eat the insects that eat the books, want to stay the night.</source>
        <translation>Al aterrizar en Lisboa, la doncella se sabe de memoria las líneas de tranvía y los gemelos han perdido la dirección del hotel. Los gemelos se impacientan mientras un guía del estuario nombra cada limícola, y la doncella se marchita en el tercer bar del Bairro Alto. Mercurio rige a ambos, así que al menos discuten con elocuencia. La biblioteca barroca de Coímbra los deja mudos, y los gemelos, al oír que sus murciélagos se comen los insectos que se comen los libros, quieren dormir allí.</translation>
    </message>
    <message>
        <source>By day two in Hoi An, Vietnam, the twins and the scales know a tailor, a noodle cook, and half the riverfront. They cycle past rice paddies to An Bang Beach and return as the old town&apos;s silk lanterns are lit. The scales order a linen suit, fitted over three visits that make the twins friends of the tailor&apos;s family, and wear it home.</source>
        <translation>Al segundo día en Hoi An, Vietnam, los gemelos y la balanza conocen a un sastre, un cocinero de fideos y media ribera. Pedalean entre arrozales a la playa de An Bang y vuelven al encenderse los farolillos de seda del casco viejo. La balanza pide un traje de lino, ajustado en tres visitas que hacen a los gemelos amigos de la familia del sastre, y se lo lleva puesto.</translation>
    </message>
    <message>
        <source>In Cappadocia, in central Turkey, a guide leads the twins and the scorpion down into Derinkuyu, an underground city cut deep into soft rock. The scorpion could stay all day; the twins run out of questions. In the pottery workshops of Avanos the twins chat up every craftsman, which the scorpion takes for shallow interest, until one potter, charmed, shows them both the cave where his grandfather&apos;s wheel still turns.</source>
        <translation>En Capadocia, en el centro de Turquía, un guía lleva a los gemelos y al escorpión a Derinkuyu, una ciudad subterránea excavada muy hondo en la roca blanda. El escorpión se quedaría todo el día; los gemelos se quedan sin preguntas. En los alfares de Avanos, los gemelos dan palique a cada artesano, lo que el escorpión toma por interés superficial, hasta que un alfarero, encantado, les enseña a ambos la cueva donde aún gira el torno de su abuelo.</translation>
    </message>
    <message>
        <source>The archer has sold them on the Camino de Santiago, the last seventy miles from Sarria, and the twins make ideal pilgrims: they talk to everyone, so a fifteen-mile day takes ten hours. The archer approves every detour, however long: a chapel, an octopus lunch in Melide. They lose a night&apos;s reservation, but reach the cathedral square with forty new friends and no patience for the word &quot;itinerary.&quot;</source>
        <translation>El arquero los convenció para el Camino de Santiago, los últimos 113 kilómetros desde Sarria, y los gemelos son peregrinos ideales: hablan con todo el mundo, así que una etapa de 24 kilómetros les lleva diez horas. El arquero aprueba todo desvío, por largo que sea: una capilla, comer pulpo en Melide. Pierden una reserva, pero llegan a la plaza del Obradoiro con cuarenta amigos nuevos y ninguna paciencia para la palabra &quot;itinerario&quot;.</translation>
    </message>
    <message>
        <source>In Istanbul the goat has booked an Ottoman historian for Topkapı Palace; the twins would rather chase a stranger&apos;s tip to a tavern in Kadıköy, across the Bosporus. The goat calls this flighty; the twins call the plan school. Yet the goat loves a lecture and the twins an audience, and by day three the twins are delivering the historian&apos;s lecture to strangers on the ferry.</source>
        <translation>En Estambul la cabra contrata a un historiador otomanista para Topkapı; los gemelos prefieren seguir el soplo de un extraño a una taberna de Kadıköy, al otro lado del Bósforo. La cabra los llama frívolos; para los gemelos, el plan huele a colegio. Pero a la cabra le encanta una lección y a los gemelos un público, y al tercer día son ellos quienes dan la lección del historiador a desconocidos en el ferri.</translation>
    </message>
    <message>
        <source>The twins and the water bearer start every trip with a late-night talk and a shared file of forty tabs. This summer it is Biel, in Switzerland, for its July chess festival, with a morning helping volunteers pull invasive plants by the lake. They rarely argue, except over the board: the water bearer favors absurd openings, and the twins cannot help commenting. When the water bearer enters the speed-chess event, the twins whisper advice once too often and are shown the door.</source>
        <translation>Los gemelos y el aguador empiezan cada viaje con una charla trasnochada y un archivo compartido de cuarenta pestañas. Este verano toca Biel, en Suiza, por su festival de ajedrez de julio, con una mañana ayudando a voluntarios a arrancar plantas invasoras junto al lago. Apenas discuten, salvo ante el tablero: el aguador prefiere aperturas absurdas y los gemelos no pueden evitar comentarlas. Cuando el aguador se apunta al torneo de rápidas, los gemelos le susurran consejos una vez más de la cuenta y acaban expulsados.</translation>
    </message>
    <message>
        <source>In Georgia, in the Caucasus, the twins and the fish let every plan bend. An hour in Tbilisi&apos;s sulfur baths turns into dinner with a family they met at the door, and they catch the minibus north a day late. At Stepantsminda the walk up to Gergeti Trinity Church is slow, and the fish says little, watching Mount Kazbek&apos;s clouds. Near the top the twins notice they alone have been talking. At supper the fish describes the climb, and the twins, for once, listen.</source>
        <translation>En Georgia, en el Cáucaso, los gemelos y el pez dejan que cada plan se tuerza. Una hora en los baños de azufre de Tiflis acaba en cena con una familia que conocieron en la puerta, y toman el microbús al norte con un día de retraso. En Stepantsminda la subida a la iglesia de la Trinidad de Gergeti es lenta, y el pez apenas habla, mirando las nubes del Kazbek. Cerca de la cima, los gemelos notan que solo hablaban ellos. En la cena el pez describe la subida y los gemelos, por una vez, escuchan.</translation>
    </message>
    <message>
        <source>A parish register in County Mayo, a surname on the church wall, and a pub that says a great-grandfather still owes it money: a perfect Irish day for two crabs. They cry at the same gravestones and laugh at the same stories. A ferry across Clew Bay to Clare Island, where the pirate queen Grace O&apos;Malley is said to lie buried, fills the second day. Before leaving, they settle the old debt with a round for the house.</source>
        <translation>Un registro parroquial en el condado de Mayo, un apellido en el muro de la iglesia y un pub que asegura que un bisabuelo aún le debe dinero: el día irlandés perfecto para dos cangrejos. Lloran ante las mismas lápidas y ríen con las mismas historias. Un ferri por la bahía de Clew hasta la isla de Clare, donde se dice que yace la reina pirata Grace O&apos;Malley, llena el segundo día. Antes de irse, saldan la vieja deuda con una ronda para todo el bar.</translation>
    </message>
    <message>
        <source>On a small ship along Croatia&apos;s coast, the lion entertains eight strangers at the captain&apos;s table, while the crab slips out on deck to watch Korčula&apos;s lights come up. The lion always comes looking, with two glasses of wine, and the crab saves a place at the rail. The Sun and the Moon keep different hours but share that one, and the lion, who never reads a map, learns every island&apos;s name from the crab.</source>
        <translation>En un barco pequeño por la costa croata, el león entretiene a ocho desconocidos en la mesa del capitán mientras el cangrejo se escapa a cubierta a ver encenderse las luces de Korčula. El león siempre sale a buscarlo, con dos copas de vino, y el cangrejo le guarda sitio en la borda. El Sol y la Luna llevan horarios distintos, pero comparten ese rato, y el león, que nunca mira un mapa, aprende del cangrejo el nombre de cada isla.</translation>
    </message>
    <message>
        <source>On Ontario&apos;s Rideau Canal a rented cruiser moves at a walking pace, leaving time to chat at each lock and watch for herons. The maiden&apos;s critiques can sting, and the crab&apos;s moods baffle someone so tidy, yet both love a routine, and the water supplies one. At Jones Falls, where the gates still open by hand, the lockmaster lets them help crank, and by the top of the flight the crab has been invited home for supper.</source>
        <translation>En el canal Rideau, en Ontario, una lancha alquilada va a paso de peatón, con tiempo para charlar en cada esclusa y buscar garzas. Las críticas de la doncella escuecen, y los vaivenes del cangrejo desconciertan a alguien tan ordenado, pero a ambos les encanta la rutina, y el agua la pone. En Jones Falls, donde las compuertas aún se abren a mano, el esclusero les deja darle a la manivela, y arriba del todo el cangrejo está invitado a cenar en su casa.</translation>
    </message>
    <message>
        <source>Lunenburg, in Nova Scotia, is small, yet these two find plenty to disagree about. The scales want its galleries and shops; the crab has booked a harbor sail at two. The scales board with three shopping bags and a minute to spare. From the water the houses line up red, yellow, and ocher along the slope, and the scales, delighted, declare the town perfectly arranged.</source>
        <translation>Lunenburg, en Nueva Escocia, es pequeño, pero estos dos encuentran mucho en qué discrepar. La balanza quiere sus galerías y tiendas; el cangrejo ha reservado un paseo en velero por el puerto a las dos. La balanza embarca con tres bolsas y un minuto de margen. Desde el agua, las casas se alinean rojas, amarillas y ocres por la ladera, y la balanza, encantada, declara el pueblo perfectamente ordenado.</translation>
    </message>
    <message>
        <source>The scorpion booked the Hypogeum of Ħal Saflieni weeks ahead: a burial complex cut into Malta&apos;s rock some five thousand years ago, open to a few groups a day. In its chambers, where a low voice hums through the stone, the crab and the scorpion need no words. Above ground they agree on nearly everything, crowds included. Before they fly home, a water taxi carries them across the Grand Harbour from Valletta to Birgu, and halfway over the scorpion takes the crab&apos;s hand and pretends not to have.</source>
        <translation>El escorpión reservó con semanas de antelación el hipogeo de Ħal Saflieni: un complejo funerario excavado en la roca de Malta hace unos cinco mil años, abierto a pocos grupos al día. En sus cámaras, donde una voz grave resuena en la piedra, el cangrejo y el escorpión no necesitan palabras. En la superficie coinciden en casi todo, multitudes incluidas. Antes de volver, un taxi acuático los cruza por el Gran Puerto de La Valeta a Birgu, y a medio camino el escorpión toma la mano del cangrejo y finge no haberlo hecho.</translation>
    </message>
    <message>
        <source>On the state ferry up Alaska&apos;s Inside Passage, the crab claims a chair in the heated solarium for the whole trip, and the archer knows the crew by Juneau. In Skagway the archer hikes up to Lower Dewey Lake while the crab lingers over the gold rush exhibits, and the archer&apos;s loud remark about dusty photographs stings. The apology comes on the way south, just as a humpback surfaces off the bow. The crab forgives before the whale has dived.</source>
        <translation>En el ferri estatal por el Inside Passage de Alaska, el cangrejo ocupa todo el viaje una tumbona del solárium climatizado, y en Juneau el arquero ya conoce a la tripulación. En Skagway el arquero sube al lago Lower Dewey mientras el cangrejo se demora en los museos de la fiebre del oro, y duele la pulla del arquero, en voz alta, sobre fotos polvorientas. La disculpa llega rumbo al sur, cuando una yubarta emerge ante la proa. El cangrejo perdona antes de que la ballena se sumerja.</translation>
    </message>
    <message>
        <source>Boston fits the crab and the goat almost too well: the Freedom Trail end to end, a ferry to Fort Warren in the harbor, and dinner at the hotel where Boston cream pie was invented. Trouble starts over who holds the map, and soon the goat&apos;s timetable has run into the crab&apos;s need to linger. Calm returns aboard the USS Constitution, where a sailor in a War of 1812–era uniform explains the rigging and neither of them is in charge.</source>
        <translation>Boston le va casi demasiado bien al cangrejo y a la cabra: el Freedom Trail de punta a punta, un ferri a Fort Warren, en la bahía, y cena en el hotel donde se inventó el Boston cream pie. Los problemas empiezan por quién lleva el mapa, y pronto el horario de la cabra choca con la necesidad del cangrejo de demorarse. La calma vuelve a bordo del USS Constitution, donde un marinero con uniforme de la guerra de 1812 explica el aparejo y ninguno de los dos manda.</translation>
    </message>
    <message>
        <source>The crab has come to stand in the Garden of the Missing at the American Cemetery in Normandy, where a great-uncle&apos;s name is carved, and the water bearer has one condition: they go by bicycle. So they ride the D-Day coast from Utah Beach, the water bearer explaining how the Channel&apos;s tides could one day light a city, the crab quieter with every mile. At the gate the talk stops. The water bearer finds the name first and stands back, saying nothing, until the crab is ready.</source>
        <translation>El cangrejo ha venido al Jardín de los Desaparecidos del cementerio estadounidense de Normandía, donde está grabado el nombre de un tío abuelo, y el aguador pone una condición: en bici. Así que recorren la costa del Desembarco desde Utah Beach, el aguador explicando cómo las mareas de la Mancha podrían iluminar algún día una ciudad, el cangrejo más callado a cada kilómetro. En la verja se acaba la charla. El aguador encuentra el nombre primero y se aparta, sin decir nada, hasta que el cangrejo está listo.</translation>
    </message>
    <message>
        <source>The crab and the fish rarely need to explain a mood to each other, which makes a week on a small sailboat easy. With a skipper at the helm in Greece&apos;s Ionian Islands, they snorkel clear coves off Ithaca and climb to a hill village for honey. Alike in most things, they even agree that someone else should choose the anchorage. The skipper obliges with a bay that has one taverna and one free table.</source>
        <translation>El cangrejo y el pez rara vez necesitan explicarse un estado de ánimo, y eso hace fácil una semana en un velero pequeño. Con patrón al timón por las islas Jónicas griegas, bucean con tubo en calas transparentes de Ítaca y suben a un pueblo del monte a por miel. Parecidos en casi todo, hasta coinciden en que otro elija dónde fondear. El patrón complace con una bahía de una sola taberna y una sola mesa libre.</translation>
    </message>
    <message>
        <source>Only one of them can have the window seat, and the flight to Melbourne has barely left the gate before that is settled, for now. The city answers every lion wish: a suite above the Yarra River and a race-day train out to Flemington on the first Tuesday in November for the Melbourne Cup, in hats that took a month to choose. Two lions can turn a hat into a rivalry, and each privately believes the other&apos;s is bigger. When a fashion judge stops to admire one hat, its owner points proudly at the other.</source>
        <translation>Solo uno de los dos puede tener la ventanilla, y el vuelo a Melbourne apenas ha dejado la puerta cuando eso queda zanjado, por ahora. La ciudad cumple todos los deseos de un león: una suite sobre el río Yarra y el tren especial de las carreras a Flemington el primer martes de noviembre para la Melbourne Cup, con sombreros que les costó un mes elegir. Dos leones pueden convertir un sombrero en rivalidad, y cada uno cree en secreto que el del otro es más grande. Cuando un jurado de moda se detiene a admirar uno, su dueño señala orgulloso el otro.</translation>
    </message>
    <message>
        <source>The lion has booked the luxury train to Machu Picchu, brunch included; the maiden has read four books on Inca stonework and hired the guide who wrote one. Between courses the lion teases the maiden about all that reading, yet the reading is what makes the grand plans work: entry tickets for the right hour, the right circuit, and the right light. By the time they reach the Temple of the Sun, the lion is the one asking for footnotes.</source>
        <translation>El león ha reservado el tren de lujo a Machu Picchu, brunch incluido; la doncella ha leído cuatro libros sobre la cantería inca y contratado al guía que escribió uno. Entre plato y plato, el león se burla de tanta lectura, pero es la lectura lo que hace funcionar los grandes planes: entradas para la hora justa, el circuito justo y la luz justa. Al llegar al Templo del Sol, es el león quien pide notas a pie de página.</translation>
    </message>
    <message>
        <source>On the promenade in Cannes, in matching sunglasses, the lion and the scales could pass for film festival guests. A private beach in the morning, boutiques after lunch, and a dinner table in full view need no planning. They flatter each other and save their rivalry for two questions: who pays, and whose linen shirt draws more looks on the Croisette. The scales win the second. The lion wins the first by paying.</source>
        <translation>En el paseo marítimo de Cannes, con gafas de sol a juego, el león y la balanza podrían pasar por invitados del festival de cine. Una playa privada por la mañana, boutiques tras el almuerzo y una mesa a la vista de todos para cenar no necesitan planificación. Se halagan mutuamente y reservan la rivalidad para dos preguntas: quién paga, y qué camisa de lino atrae más miradas en La Croisette. La balanza gana la segunda. El león gana la primera pagando.</translation>
    </message>
    <message>
        <source>The lion and the scorpion rarely give up a plan, and both bring one to Bali. The lion has picked the resort everyone is posting about; the scorpion, the rainforest of West Bali National Park with a ranger, and an eco-lodge down a dirt road. A week of sparring follows. It ends at four in the morning on a guided climb of Mount Batur, which the lion agreed to only for the photos. At the crater rim, as the sun comes up, the lion forgets to take any.</source>
        <translation>El león y el escorpión rara vez renuncian a un plan, y ambos llevan uno a Bali. El león ha elegido el resort que inunda las redes; el escorpión, la selva del Parque Nacional de Bali Occidental con un guarda y un alojamiento ecológico al final de un camino de tierra. Sigue una semana de pulsos. Termina a las cuatro de la madrugada en una subida guiada al monte Batur, que el león aceptó solo por las fotos. En el borde del cráter, mientras sale el sol, al león se le olvida hacer ni una.</translation>
    </message>
    <message>
        <source>The lion and the archer say yes before anyone has finished the question, which is how they end up in a suite at Lake Louise, in the Canadian Rockies, with bear spray on the archer&apos;s belt. The trail to the Plain of Six Glaciers is brisk, and the lion keeps up, silk scarf knotted, on the promise of a teahouse near the end. The archer remarks that silk is no match for a glacier wind, and the lion pulls it tighter. They laugh loudly and match strides all the way to the teahouse, where the lion, windblown and magnificent, buys tea and cake for every hiker on the porch.</source>
        <translation>El león y el arquero dicen que sí antes de que nadie acabe la pregunta, y así terminan en una suite en Lake Louise, en las Rocosas canadienses, con espray antiosos en el cinturón del arquero. Por la senda de Plain of Six Glaciers se va a buen paso, y el león aguanta, pañuelo de seda anudado, con la promesa de una casa de té cerca del final. El arquero comenta que la seda no puede con el viento de un glaciar, y el león se lo ajusta más. Ríen a carcajadas y caminan a la par hasta la casa de té, donde el león, despeinado y magnífico, invita a té y pastel a todos los senderistas del porche.</translation>
    </message>
    <message>
        <source>The lion and the goat like the same grand hotels, so Budapest starts well: a room in the Gresham Palace, a morning inside the Parliament, and coffee in the gilded New York Café. Only money chills the mood. The goat reads every check line by line, which the lion finds unbearably petty. Yet the private boat on the Danube for their final evening was the goat&apos;s idea, paid for in advance so that the lion would never see the price.</source>
        <translation>Al león y a la cabra les gustan los mismos grandes hoteles, así que Budapest empieza bien: una habitación en el Gresham Palace, una mañana dentro del Parlamento y café en el dorado New York Café. Solo el dinero enfría el ambiente. La cabra repasa cada cuenta línea a línea, algo que al león le parece insoportablemente mezquino. Pero el barco privado por el Danubio de la última noche fue idea de la cabra, pagado por adelantado para que el león nunca viera el precio.</translation>
    </message>
    <message>
        <source>The lion&apos;s velvet ropes mean little to the water bearer, who came to Kona to hand out water at mile twenty-five of the Ironman marathon. They puzzle each other, and this trip works by accident: near midnight the lion turns up at the finish on Ali&apos;i Drive in a sequined jacket, cheering louder than anyone for the last runners in. Walking back from the aid station, the water bearer hears the roar and knows exactly whose it is.</source>
        <translation>El mundo VIP del león significa poco para el aguador, que vino a Kona a repartir agua en el kilómetro 40 del maratón del Ironman. Se desconciertan mutuamente, y este viaje funciona por casualidad: cerca de la medianoche el león aparece en la meta de Ali&apos;i Drive con una chaqueta de lentejuelas, animando más que nadie a los últimos corredores. Volviendo del avituallamiento, el aguador oye el rugido y sabe exactamente de quién es.</translation>
    </message>
    <message>
        <source>On Hvar, off Croatia&apos;s Dalmatian coast, the fish&apos;s ideal day starts with a boat to the Blue Cave on Biševo, where the water glows electric blue; the lion&apos;s runs from noon on the harbor&apos;s most photographed terrace to music past midnight. By midweek the lion&apos;s need for an audience has worn the fish out. Still, the fish adores the lion&apos;s warmth, and the lion, who loves being adored, wants the fish in every photo from that terrace.</source>
        <translation>En Hvar, frente a la costa dálmata de Croacia, el día ideal del pez empieza con un barco a la Cueva Azul de Biševo, donde el agua brilla de un azul eléctrico; el del león va desde el mediodía en la terraza más fotografiada del puerto hasta la música pasada la medianoche. A mitad de semana, la necesidad de público del león ha agotado al pez. Pero el pez adora la calidez del león, y el león, al que le encanta ser adorado, quiere al pez en todas las fotos de esa terraza.</translation>
    </message>
    <message>
        <source>Color-coded packing lists and a platform reached twenty minutes early are bliss, not fuss, for two maidens, and Switzerland rewards them: the trains leave at the same minutes every hour. In Bern they visit Einstein&apos;s old apartment, now a museum; at the Aletsch Glacier a guide explains how fast the ice is shrinking. Mercury makes them sharp critics, and every meal risks a review. Breakfast at a farm above the glacier goes unreviewed, both notebooks shut.</source>
        <translation>Listas de equipaje por colores y llegar al andén veinte minutos antes son dicha, no manía, para dos doncellas, y Suiza las recompensa: los trenes salen en los mismos minutos cada hora. En Berna visitan el antiguo piso de Einstein, hoy museo; en el glaciar Aletsch un guía explica a qué ritmo mengua el hielo. Mercurio las hace críticas agudas, y cada comida corre el riesgo de una reseña. El desayuno en una granja sobre el glaciar se libra de ella, con ambos cuadernos cerrados.</translation>
    </message>
    <message>
        <source>Good manners and a tidy plan matter to both the maiden and the scales. On Spain&apos;s Menorca they walk the Camí de Cavalls, an old bridle path around the island, a stage a day, water stops marked in the maiden&apos;s neat hand, and swim in a new white-sand cove each afternoon. They seldom quarrel, though the plan never allows a second swim. At Cala Macarella the scales float so long that the maiden, sighing, rewrites the afternoon.</source>
        <translation>Los buenos modales y un plan ordenado importan a la doncella y a la balanza. En Menorca recorren el Camí de Cavalls, un antiguo camino de herradura que rodea la isla, una etapa al día, con los puntos de agua marcados con la pulcra letra de la doncella, y cada tarde se bañan en una cala nueva de arena blanca. Rara vez discuten, aunque el plan nunca prevé un segundo baño. En Cala Macarella la balanza flota tanto rato que la doncella, suspirando, reescribe la tarde.</translation>
    </message>
    <message>
        <source>Much of Borneo&apos;s wildlife waits for nightfall, so the scorpion books a guided night walk in Malaysian Sabah. Under the leaves they find stick insects longer than a hand and a frog no bigger than a thumbnail. Between the maiden&apos;s eye for detail and the scorpion&apos;s nose for the hidden, they spot more than either would alone. At dusk on the Kinabatangan River, proboscis monkeys crash through the trees. The maiden fills a notebook with sketches, skipping only a spider too large to look at for long.</source>
        <translation>Gran parte de la fauna de Borneo espera a que anochezca, así que el escorpión reserva un paseo nocturno guiado en el Sabah malasio. Bajo las hojas encuentran insectos palo más largos que una mano y una rana no mayor que una uña. Entre el ojo de la doncella para el detalle y el olfato del escorpión para lo oculto, ven más que cada uno por separado. Al atardecer, en el río Kinabatangan, los monos narigudos irrumpen entre los árboles. La doncella llena un cuaderno de bocetos y solo se salta una araña demasiado grande para mirarla mucho rato.</translation>
    </message>
    <message>
        <source>The archer would set off with a backpack and no plan beyond the first night, a thought that keeps the maiden awake. Both are mutable, though, and bend more than they admit, so they walk the Coast to Coast across northern England, about 190 miles, with every bed-and-breakfast reserved and a pub supper most nights. They argue only over shortcuts. Custom says to carry a pebble from St. Bees to the North Sea; at Robin Hood&apos;s Bay the archer&apos;s pocket is empty, and the maiden produces a spare.</source>
        <translation>El arquero saldría con una mochila y sin más plan que la primera noche, idea que quita el sueño a la doncella. Pero ambos son mutables y ceden más de lo que admiten, así que recorren el Coast to Coast por el norte de Inglaterra, unos 300 kilómetros, con cada bed and breakfast reservado y cena de pub casi todas las noches. Solo discuten por los atajos. La costumbre manda llevar un guijarro desde St. Bees hasta el mar del Norte; en Robin Hood&apos;s Bay el bolsillo del arquero está vacío, y la doncella saca uno de repuesto.</translation>
    </message>
    <message>
        <source>Both pack a week early and weigh their bags twice, and neither finds this odd. In Kyoto the goat books a tea ceremony lesson and a ryokan, a traditional inn, with a cypress bath; the maiden finds a Zen temple that teaches meditation in English, where a monk silently corrects their posture. Only the ten-course dinner at the ryokan strains their thrift. The goat declares it earned, and the maiden, having checked the arithmetic, agrees.</source>
        <translation>Ambos hacen la maleta una semana antes y la pesan dos veces, y a ninguno le parece raro. En Kioto la cabra reserva una clase de ceremonia del té y un ryokan, una posada tradicional, con bañera de ciprés; la doncella encuentra un templo zen que enseña meditación en inglés, donde un monje les corrige la postura en silencio. Solo la cena de diez platos del ryokan pone a prueba su austeridad. La cabra la declara merecida, y la doncella, tras revisar las cuentas, está de acuerdo.</translation>
    </message>
    <message>
        <source>The maiden and the water bearer have little in common until someone mentions rewilding. In July, New Zealand&apos;s planting season, they join volunteers near Lake Wanaka to set native seedlings into a bare hillside, the maiden tallying every tray, the water bearer picturing the forest in thirty years. On their day off, at Cardrona, the water bearer teaches the maiden to snowplow down the beginners&apos; slope. The water bearer will not drop an idea, and the maiden cannot stop improving one: by Friday the tally sheet has become a planting guide for newcomers.</source>
        <translation>La doncella y el aguador tienen poco en común hasta que alguien menciona la renaturalización. En julio, época de plantación en Nueva Zelanda, se unen a unos voluntarios junto al lago Wanaka para poner plantones autóctonos en una ladera pelada, la doncella contando cada bandeja, el aguador imaginando el bosque dentro de treinta años. En su día libre, en Cardrona, el aguador enseña a la doncella a bajar en cuña la pista de principiantes. El aguador no suelta una idea, y la doncella no puede dejar de mejorarla: el viernes, la hoja de recuento se ha convertido en una guía de plantación para recién llegados.</translation>
    </message>
    <message>
        <source>The maiden and the fish see the same valley differently. In Slovenia&apos;s Soča Valley the maiden prints a schedule: the Kobarid museum, on the battle in Hemingway&apos;s A Farewell to Arms, at ten; World War I trenches at noon; a river walk at four. The fish wants the whole day on the river, rafting the green Soča with a guide from Bovec. The maiden gives in once, joins the raft, and laughs first when a wave soaks the schedule.</source>
        <translation>La doncella y el pez ven distinto el mismo valle. En el valle del Soča, en Eslovenia, la doncella imprime un horario: el museo de Kobarid, sobre la batalla de Adiós a las armas de Hemingway, a las diez; trincheras de la Gran Guerra a mediodía; paseo fluvial a las cuatro. El pez quiere el día entero en el río, en rafting por el verde Soča con un guía de Bovec. La doncella cede una vez, sube a la balsa y es la primera en reír cuando una ola empapa el horario.</translation>
    </message>
    <message>
        <source>Choosing a restaurant on their first night in Cartagena, Colombia, takes the scales forty minutes, three menus, and a second lap of the walled city. After that the week falls into a rhythm: a boat to the Rosario Islands, an afternoon choosing between two bags woven by Wayuu artisans, and dinner under bougainvillea. Both Venus-ruled, they have perfect taste and a horror of insisting on it. The first night&apos;s waiter, who has watched them all week, now simply brings two plates of the day&apos;s catch.</source>
        <translation>Elegir restaurante la primera noche en Cartagena de Indias les cuesta a las dos balanzas cuarenta minutos, tres cartas y una segunda vuelta a la ciudad amurallada. Después la semana encuentra su ritmo: un barco a las islas del Rosario, una tarde eligiendo entre dos bolsos tejidos por artesanas wayuu y cena bajo las buganvillas. Ambas regidas por Venus, tienen un gusto perfecto y horror a imponerlo. El camarero de la primera noche, que las ha observado toda la semana, ya les trae sin más dos platos de la pesca del día.</translation>
    </message>
    <message>
        <source>In Marrakech the scales could spend a day in the souks, haggling with perfect manners for a rug and chatting so warmly with one merchant that the scorpion wonders what else is being negotiated. The scorpion wants the city tourists miss: a riad, an old house around a garden, behind an unmarked door; a hammam&apos;s steam room; and a guide who knows which courtyard once hid a poet. Venus loves the surface of things, Pluto what lies beneath. Flying home, the scorpion carries the rug and says nothing about the price.</source>
        <translation>En Marrakech la balanza podría pasar un día en los zocos, regateando con modales perfectos por una alfombra y charlando tan cálidamente con un mercader que el escorpión se pregunta qué más se negocia. El escorpión quiere la ciudad que los turistas no ven: un riad, una casa antigua en torno a un jardín, tras una puerta sin placa; la sala de vapor de un hamam, y un guía que sepa qué patio escondió una vez a un poeta. Venus ama la superficie de las cosas; Plutón, lo que hay debajo. En el vuelo de vuelta, el escorpión lleva la alfombra y no dice nada del precio.</translation>
    </message>
    <message>
        <source>Both collect people, and on a ferry through Greece&apos;s Cyclades they befriend half the deck before Paros. The archer, with one backpack, is alarmed by the scales&apos; suitcase of outfits, one per island. They keep each other talking, though the archer&apos;s bluntness can bruise the scales&apos; grace before coffee. On Naxos the archer climbs Mount Zas and comes down with three hikers in tow, whom the scales invite to dinner. When the night ferry sails, all five are on it.</source>
        <translation>Los dos coleccionan gente, y en un ferri por las Cícladas griegas se hacen amigos de media cubierta antes de Paros. Al arquero, con una sola mochila, le alarma la maleta de modelitos de la balanza, uno por isla. Se dan conversación sin parar, aunque la franqueza del arquero puede magullar la elegancia de la balanza antes del café. En Naxos el arquero sube al monte Zas y baja con tres senderistas a la zaga, a los que la balanza invita a cenar. Cuando zarpa el ferri nocturno, van los cinco a bordo.</translation>
    </message>
    <message>
        <source>The scales and the goat both want the best; they differ on what it is. In Florence the goat books four hours in the Uffizi with an art historian and a palazzo hotel with frescoed ceilings, leaving the scales to ask where the shops of Via Tornabuoni fit in. Each expects to lead, and by the third breakfast the goat has called the shopping frivolous and heard the tour called stiff. They make peace at the leather school in the friary of Santa Croce, where the goat, who came only to wait, takes notes on tanning.</source>
        <translation>La balanza y la cabra quieren lo mejor; discrepan en qué es. En Florencia la cabra reserva cuatro horas en los Uffizi con un historiador del arte y un hotel-palacio con techos pintados al fresco, y la balanza pregunta dónde encajan las tiendas de Via Tornabuoni. Cada una espera mandar, y al tercer desayuno la cabra ha llamado frívolas a las compras y ha oído llamar envarada a la visita. Hacen las paces en la escuela de cuero del convento de Santa Croce, donde la cabra, que solo fue a esperar, toma notas sobre el curtido.</translation>
    </message>
    <message>
        <source>From Rio&apos;s airport to their hotel in Ipanema, the scales and the water bearer never stop talking. The water bearer signs them up for a footvolley class on the sand, volleyball without hands, and the scales, who came to lie in the sun, show the softer touch. Another morning a guide leads them up through the Tijuca Forest, replanted by hand from the 1860s on hills stripped for coffee, and the water bearer wants the story of every tree. The week ends on the rocks at Arpoador, where the crowd applauds the sunset and the scales applaud the crowd.</source>
        <translation>Del aeropuerto de Río a su hotel en Ipanema, la balanza y el aguador no paran de hablar. El aguador los apunta a una clase de futvóley en la arena, voleibol sin manos, y la balanza, que vino a tumbarse al sol, demuestra el toque más fino. Otra mañana un guía los lleva por el bosque de Tijuca, replantado a mano desde la década de 1860 en colinas arrasadas por el café, y el aguador quiere la historia de cada árbol. La semana acaba en las rocas de Arpoador, donde el público aplaude la puesta de sol y la balanza aplaude al público.</translation>
    </message>
    <message>
        <source>Neither the scales nor the fish enjoys deciding, so a friend tired of waiting books their flights to Sri Lanka. They browse the shops inside Galle Fort, spend an hour in a handloom workshop watching sarongs come off the loom, and ride the slow train up to the tea country around Ella. One morning the fish learns to stand on a surfboard at Weligama, a beach made for beginners. They fly home with a small canvas of tea terraces, bought on the last afternoon after much polite debate.</source>
        <translation>Ni a la balanza ni al pez les gusta decidir, así que un amigo harto de esperar les reserva los vuelos a Sri Lanka. Curiosean las tiendas del fuerte de Galle, pasan una hora en un taller de telares manuales viendo salir sarongs del telar y suben en el tren lento a la región del té en torno a Ella. Una mañana el pez aprende a ponerse de pie en una tabla de surf en Weligama, una playa hecha para principiantes. Vuelven a casa con un pequeño lienzo de terrazas de té, comprado la última tarde tras mucho debate cortés.</translation>
    </message>
    <message>
        <source>Secrets draw the scorpions the way beaches draw other travelers, and Mexico&apos;s Yucatán keeps many underground. Experienced divers, they book a guided cavern dive in a cenote, a flooded sinkhole, where light falls in long blue shafts, then spend a day at a Maya site half hidden by jungle. They keep secrets from each other too: on separate mornings each buys the other the same carved jaguar from the same stall in Valladolid, and both gifts come out on the last night.</source>
        <translation>Los secretos atraen a los escorpiones como las playas a otros viajeros, y el Yucatán mexicano guarda muchos bajo tierra. Buzos experimentados, reservan una inmersión guiada en la caverna de un cenote, una dolina inundada, donde la luz cae en largos haces azules, y luego pasan un día en un yacimiento maya medio oculto por la selva. También tienen secretos entre sí: en mañanas distintas, cada uno compra al otro el mismo jaguar tallado en el mismo puesto de Valladolid, y los dos regalos aparecen la última noche.</translation>
    </message>
    <message>
        <source>Laos, north to south, a month and two backpacks: the archer and the scorpion agree on it in one evening. They take the slow boat down the Mekong to Luang Prabang, climb Mount Phousi at sunset, and hire a boatman for the Kong Lor cave, a river almost five miles long under a mountain. The archer tells their story to every guesthouse owner, to the private scorpion&apos;s dismay. The road makes a team of them anyway, and by the Four Thousand Islands in the far south the scorpion is telling strangers about Kong Lor.</source>
        <translation>Laos de norte a sur, un mes y dos mochilas: el arquero y el escorpión lo acuerdan en una sola noche. Bajan el Mekong en barco lento hasta Luang Prabang, suben al monte Phousi al atardecer y contratan a un barquero para la cueva de Kong Lor, un río de casi ocho kilómetros bajo una montaña. El arquero cuenta su historia a cada dueño de pensión, para desesperación del reservado escorpión. Aun así, el camino los convierte en equipo, y al llegar a las Cuatro Mil Islas, en el extremo sur, es el escorpión quien habla de Kong Lor a desconocidos.</translation>
    </message>
    <message>
        <source>Crowds hold no charm for either, so the scorpion and the goat plan Egypt with rare ease: the Pyramids of Giza with an Egyptologist, because the goat insists, then south into quiet. They spend a week on the Nile aboard a dahabiya, a sailing houseboat with eight cabins, and hire a guide in the Valley of the Kings who knows which painted tombs are open that season. In Luxor two strong wills clash over the pace. Yet on the veranda of the Old Cataract Hotel in Aswan, as the small sailboats called feluccas tack home, the goat has left the schedule upstairs.</source>
        <translation>Las multitudes no seducen a ninguno, así que el escorpión y la cabra planean Egipto con rara facilidad: las pirámides de Guiza con un egiptólogo, porque la cabra insiste, y luego al sur, a la calma. Pasan una semana en el Nilo a bordo de una dahabiya, una casa flotante a vela con ocho camarotes, y contratan en el Valle de los Reyes a un guía que sabe qué tumbas pintadas abren esa temporada. En Luxor dos voluntades firmes chocan por el ritmo. Pero en la terraza del hotel Old Cataract de Asuán, mientras las falucas, pequeños veleros, vuelven dando bordadas, la cabra se ha dejado el horario arriba.</translation>
    </message>
    <message>
        <source>Once the scorpion or the water bearer decides something, it stays decided, and in Iceland they want different things. The water bearer has entered the Reykjavík half marathon; the scorpion came for a guided trip into the ice cave under the Katla glacier. The real argument is over time together. It ends on race day, when the scorpion, who swore to sleep in, waits at the finish with a sign lettered in Icelandic by the hotel clerk. That evening they soak in the warm river at Reykjadalur, and neither brings up tomorrow.</source>
        <translation>Cuando el escorpión o el aguador deciden algo, queda decidido, y en Islandia quieren cosas distintas. El aguador se ha inscrito en la media maratón de Reikiavik; el escorpión vino por una excursión guiada a la cueva de hielo bajo el glaciar Katla. La verdadera discusión es por el tiempo juntos. Acaba el día de la carrera, cuando el escorpión, que juró quedarse en la cama, espera en la meta con un cartel rotulado en islandés por el recepcionista del hotel. Esa tarde se bañan en el río termal de Reykjadalur, y ninguno saca el tema de mañana.</translation>
    </message>
    <message>
        <source>On Yakushima, an island of mist and ancient cedars off southern Japan, the scorpion and the fish find the quiet both came for. With a guide they walk ten hours, there and back, to see Jomon Sugi, a cedar thought to be thousands of years old, through moss of a green the fish has no word for. The scorpion sets the pace too firmly at first, and twice the guide waits while the fish watches macaques by the trail. Their best hour is at low tide, in a hot spring among the shore rocks that appears only when the sea draws back; they stay until the water returns.</source>
        <translation>En Yakushima, una isla de bruma y cedros milenarios frente al sur de Japón, el escorpión y el pez encuentran la calma que ambos buscaban. Con un guía caminan diez horas, ida y vuelta, para ver el Jomon Sugi, un cedro al que se calculan miles de años, entre musgo de un verde que el pez no sabe nombrar. Al principio el escorpión marca el ritmo con demasiado brío, y dos veces el guía espera mientras el pez mira a los macacos junto al sendero. Su mejor hora llega con la marea baja, en una fuente termal entre las rocas de la orilla que solo aparece cuando el mar se retira; se quedan hasta que vuelve el agua.</translation>
    </message>
    <message>
        <source>Patagonia sounds to the archers like an invitation, and they accept before checking the calendar. They wash up in El Chaltén, Argentina&apos;s trekking capital, where trails leave from the end of the main street and no one asks for a plan. The budget is gone by week two, much of it on dinners for strangers, and neither minds. The only hazard is falling in with different groups and setting off on different hikes; a nightly meeting at the bakery keeps them together. They reach Laguna de los Tres under Fitz Roy with a tent pole splinted in duct tape and a dispute over who spotted the condor first.</source>
        <translation>Para los arqueros, la Patagonia suena a invitación, y la aceptan antes de mirar el calendario. Recalan en El Chaltén, capital argentina del trekking, donde los senderos salen del final de la calle principal y nadie pide un plan. A la segunda semana el presupuesto se ha esfumado, en buena parte en cenas para desconocidos, y a ninguno le importa. El único peligro es unirse a grupos distintos y salir hacia rutas distintas; una cita cada noche en la panadería los mantiene juntos. Llegan a la Laguna de los Tres, bajo el Fitz Roy, con una varilla de la tienda entablillada con cinta americana y una disputa sobre quién vio primero el cóndor.</translation>
    </message>
    <message>
        <source>The goat&apos;s plan fills a binder; the archer&apos;s objections fill one evening. The archer holds out for summits and loose days, the goat for a famous destination, a guide versed in its history, and a good bed every night. Bhutan, where visitors need a guide for most of the country, pleases the goat and chafes the archer, who keeps asking to walk the next stretch. They settle on lodges and fortress monasteries with a three-day trek in the middle. Last of all they climb to Tiger&apos;s Nest, the monastery on a cliff above Paro, and the goat, who never changes pace, reaches the gate first.</source>
        <translation>El plan de la cabra llena un archivador; las objeciones del arquero, una tarde. El arquero defiende cumbres y días libres; la cabra, un destino famoso, un guía versado en su historia y una buena cama cada noche. Bután, donde los visitantes necesitan guía en casi todo el país, complace a la cabra e irrita al arquero, que no para de pedir hacer a pie el siguiente tramo. Acuerdan albergues y monasterios fortaleza con una travesía de tres días en medio. Por último suben al Nido del Tigre, el monasterio colgado de un acantilado sobre Paro, y la cabra, que nunca cambia de ritmo, llega la primera a la puerta.</translation>
    </message>
    <message>
        <source>The archer and the water bearer set out with no itinerary and no wish for one. In the west of Ireland they walk the Burren Way between farmhouse bed-and-breakfasts, the water bearer quizzing farmers whose winter grazing on the limestone keeps the wildflowers thriving. One Sunday the pub&apos;s regulars, by now on first-name terms with the archer, take them to a hurling match in a village field, and the water bearer is converted within ten minutes. Before they leave, the water bearer owns a hurley, the ash stick of the game, and has looked up the nearest club.</source>
        <translation>El arquero y el aguador salen sin itinerario y sin ganas de tenerlo. En el oeste de Irlanda recorren el Burren Way entre granjas con bed and breakfast, el aguador interrogando a ganaderos cuyo pastoreo invernal en la caliza mantiene vivas las flores silvestres. Un domingo, los habituales del pub, que ya llaman al arquero por su nombre, los llevan a un partido de hurling en el prado de un pueblo, y el aguador se convierte en diez minutos. Antes de irse, el aguador tiene un hurley, el palo de fresno del juego, y ha buscado el club más cercano.</translation>
    </message>
    <message>
        <source>Jupiter rules the archer and co-rules the fish, and they share a generous, wandering spirit. In April it takes them up to Nepal&apos;s Annapurna Sanctuary with the guide trekkers there must now hire. The archer would cover two stages a day and make friends in every lodge; the fish would rather linger under the flowering rhododendrons and watch the evening light turn Machapuchare, the peak called Fishtail, pink. At Chhomrong the fish asks for a rest day, and that afternoon of tea, cards with the guide, and clouds lifting off Annapurna South becomes the archer&apos;s best memory of the trek.</source>
        <translation>Júpiter rige al arquero y es corregente del pez, y ambos comparten un espíritu generoso y errante. En abril los lleva al santuario del Annapurna, en Nepal, con el guía que ahora es obligatorio contratar allí. El arquero haría dos etapas al día y amigos en cada albergue; el pez prefiere demorarse bajo los rododendros en flor y ver cómo la luz de la tarde tiñe de rosa el Machapuchare, el pico llamado Cola de Pez. En Chhomrong el pez pide un día de descanso, y esa tarde de té, cartas con el guía y nubes levantándose del Annapurna Sur se convierte en el mejor recuerdo del trekking para el arquero.</translation>
    </message>
    <message>
        <source>Rome was planned eighteen months ahead, in a spreadsheet with a tab for each day and a color for each neighborhood. The goats booked the Vatican Museums for the hour they open, a morning with an archaeologist in the Forum, and a hotel near the Spanish Steps with a terrace. They never tire, which is also their weakness: by Wednesday both are answering work email from that terrace. What saves them is a tab labeled &quot;Nothing&quot; and a three-hour lunch in Trastevere that never makes it into the spreadsheet.</source>
        <translation>Roma se planificó con dieciocho meses de antelación, en una hoja de cálculo con una pestaña por día y un color por barrio. Las cabras reservaron los Museos Vaticanos a la hora de apertura, una mañana con un arqueólogo en el Foro y un hotel con terraza junto a la plaza de España. Nunca se cansan, y esa es también su debilidad: el miércoles, ambas contestan correos de trabajo desde esa terraza. Las salva una pestaña titulada &quot;Nada&quot; y una comida de tres horas en el Trastévere que nunca llega a la hoja de cálculo.</translation>
    </message>
    <message>
        <source>Rules divide these two: the goat follows them, and the water bearer asks who made them and why. Singapore, famous for its rules, looks like trouble and turns out to suit them both. The goat takes a room high above Marina Bay; the water bearer spends an afternoon in the cool domes of Gardens by the Bay, learning how the Supertrees gather rainwater and how garden waste helps chill the air. At a hawker center&apos;s food stalls, the goat approves of the signs telling diners to return their trays. Their only quarrel is over a pack of chewing gum, left at home at the goat&apos;s insistence.</source>
        <translation>Las normas dividen a estos dos: la cabra las cumple y el aguador pregunta quién las hizo y por qué. Singapur, famosa por sus normas, parece un problema y resulta ideal para ambos. La cabra toma una habitación en lo alto, sobre Marina Bay; el aguador pasa una tarde en las frescas cúpulas de Gardens by the Bay, aprendiendo cómo los superárboles recogen agua de lluvia y cómo los restos de jardinería ayudan a enfriar el aire. En los puestos de comida de un hawker centre, la cabra aprueba los carteles que piden devolver las bandejas. Solo discuten por un paquete de chicles, que se quedó en casa por insistencia de la cabra.</translation>
    </message>
    <message>
        <source>In Norway the goat makes every booking, to the fish&apos;s relief. The goat arranges the train over the mountains to Bergen and three nights in a grand wooden hotel on the Sognefjord; from its dock the fish kayaks with a guide under waterfalls that drop into the fjord. Earth gives the fish a shore to return to, and Water softens the goat. The fish&apos;s watercolor of the hotel now hangs framed above the goat&apos;s desk.</source>
        <translation>En Noruega la cabra hace todas las reservas, para alivio del pez. Organiza el tren que cruza las montañas hasta Bergen y tres noches en un gran hotel de madera junto al Sognefjord; desde su muelle, el pez sale en kayak con un guía bajo cascadas que caen al fiordo. La tierra da al pez una orilla a la que volver, y el agua ablanda a la cabra. La acuarela del hotel que pintó el pez cuelga ahora enmarcada sobre el escritorio de la cabra.</translation>
    </message>
    <message>
        <source>Few people cross an ocean for Mid-Wales in August, which is why the water bearers did. Two days at a green technology center near Machynlleth, built in an old slate quarry, have them arguing over heat pumps. Then comes Llanwrtyd Wells and its bog snorkeling championship, where entrants in flippers swim two lengths of a trench cut through peat. Neither will concede a point, so dinner goes to debating how to time the heats fairly. Uranus supplies the wild ideas and Saturn the stamina, and they leave with two respectable times and peat in places best left undiscussed.</source>
        <translation>Pocos cruzan un océano por el centro de Gales en agosto, y por eso lo hicieron los aguadores. Dos días en un centro de tecnología verde cerca de Machynlleth, construido en una antigua cantera de pizarra, los tienen discutiendo sobre bombas de calor. Luego llega Llanwrtyd Wells y su campeonato de esnórquel en ciénaga, donde los participantes, con aletas, nadan dos largos de una zanja abierta en la turba. Ninguno cede, así que la cena se va en debatir cómo cronometrar las series con justicia. Urano aporta las ideas locas y Saturno el aguante, y se marchan con dos tiempos respetables y turba en sitios que mejor no comentar.</translation>
    </message>
    <message>
        <source>A week with a coral restoration project in Fiji&apos;s Mamanuca Islands is the water bearer&apos;s idea, and the fish agrees before hearing details. Each morning they dive to tie fragments of branching coral onto underwater frames, where the pieces will grow for months before the staff plant them out on the reef. To the sensitive fish, talk of survival rates at dinner sounds like a scolding. The fish names every fragment, and the water bearer, after a token protest, logs the names. Six months later an email arrives from the island: Gerald is on the reef.</source>
        <translation>Una semana con un proyecto de restauración de coral en las islas Mamanuca, en Fiyi, es idea del aguador, y el pez acepta antes de oír los detalles. Cada mañana bucean para atar fragmentos de coral ramificado a estructuras submarinas, donde crecerán durante meses antes de que el personal los trasplante al arrecife. Al sensible pez, hablar de tasas de supervivencia en la cena le suena a regañina. El pez bautiza cada fragmento, y el aguador, tras una protesta simbólica, anota los nombres. Seis meses después llega un correo de la isla: Gerald ya está en el arrecife.</translation>
    </message>
    <message>
        <source>Neither fish has worn a watch since landing on Madeira, and nothing on the island suggests they should start. They follow the levadas, irrigation channels along the mountainsides, stopping at so many waterfalls that a short walk lasts until dusk. Mornings are for swimming in the lava-rock pools at Porto Moniz, refilled by the Atlantic at high tide. They lose a sun hat, a day, and nearly a passport, which turns up in the bread basket at breakfast.</source>
        <translation>Ninguno de los dos peces ha llevado reloj desde que aterrizó en Madeira, y nada en la isla sugiere que deban empezar. Siguen las levadas, canales de riego que recorren las laderas, y paran en tantas cascadas que un paseo corto dura hasta el anochecer. Las mañanas son para nadar en las piscinas de roca volcánica de Porto Moniz, que el Atlántico rellena con la marea alta. Pierden un sombrero, un día y casi un pasaporte, que aparece en la cesta del pan en el desayuno.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>Promotions</name>
    <message>
        <source>Click here to visit www.quenlow.example, the most popular esoteric forum online!</source>
        <translation>Visita www.quenlow.example, ¡el foro esotérico más popular de internet!</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Las dos direcciones de correo deben ser distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu correo electrónico</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo electrónico de tu amigo</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo no puede contener espacios</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The date of birth: %1 the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <source>Date of Birth: </source>
        <translation>Fecha de nacimiento: </translation>
    </message>
    <message>
        <source>Element: </source>
        <translation>Elemento: </translation>
    </message>
    <message>
        <source>Ruling Planet: </source>
        <translation>Planeta regente: </translation>
    </message>
    <message>
        <source>Positive Traits: </source>
        <translation>Rasgos positivos: </translation>
    </message>
    <message>
        <source>Negative Traits: </source>
        <translation>Rasgos negativos: </translation>
    </message>
    <message>
        <source>Lucky Number: </source>
        <translation>Número de la suerte: </translation>
    </message>
    <message>
        <source>Lucky Color: </source>
        <translation>Color de la suerte: </translation>
    </message>
    <message>
        <source>Lucky Day: </source>
        <translation>Día de la suerte: </translation>
    </message>
    <message>
        <source>Compatibility: </source>
        <translation>Compatibilidad: </translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Famosos nacidos bajo este signo: </translation>
    </message>
    <message>
        <source>Birth Stone: </source>
        <translation>Piedra natal: </translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation>Cualidad: </translation>
    </message>
    <message>
        <source>Travel Kind: </source>
        <translation>Tipo de viaje: </translation>
    </message>
    <message>
        <source>Travel Profile: </source>
        <translation>Perfil viajero: </translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <translation>Informe generado por %1</translation>
    </message>
    <message>
        <source>Your Sun Sign Details</source>
        <translation>Datos de tu signo solar</translation>
    </message>
    <message>
        <source>Your Companion&apos;s Sun Sign Details</source>
        <translation>Datos del signo solar de tu acompañante</translation>
    </message>
    <message>
        <source>Compatibility : </source>
        <translation>Compatibilidad: </translation>
    </message>
    <message>
        <source>Compatibility Description: </source>
        <translation>Descripción de la compatibilidad: </translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>You act while others are still talking it over. Mars, your ruler, gives you the nerve to speak up when the room goes quiet, to make the phone call everyone else is dreading, and to ask for the job you want before it is posted. Your symbol, the ram, lowers its head and charges; so do you. Fire keeps you quick and warm, and as a cardinal sign you are a starter: the book club, the pickup basketball game, and the family reunion often exist because you proposed them. You are honest to the point of bluntness, and people come to value it: with you, they never have to guess. A setback costs you an evening, not a month. You cheer for the underdog, and you love a first: the first climb of the season, the first swim of the year, and the first taste of a dish you cannot pronounce.</source>
        <translation>Actúas mientras los demás siguen dándole vueltas. Marte, tu regente, te da el valor de hablar cuando la sala se queda en silencio, de hacer la llamada que todos temen y de pedir el puesto que quieres antes de que se anuncie. Tu símbolo, el carnero, baja la cabeza y embiste; tú también. El fuego te da rapidez y calidez, y como signo cardinal eres quien arranca: el club de lectura, el partido improvisado de baloncesto y la reunión familiar existen a menudo porque tú los propusiste. Tu sinceridad roza la brusquedad, y la gente acaba valorándola: contigo nunca tienen que adivinar. Un revés te cuesta una tarde, no un mes. Te pones del lado del más débil y te encantan las primeras veces: la primera escalada de la temporada, el primer baño del año y el primer bocado de un plato cuyo nombre no sabes pronunciar.</translation>
    </message>
    <message>
        <source>Your speed is a gift, but it can leave people standing on the platform. You sometimes decide before you have heard the whole story, and your temper flares fast. It cools just as fast, and you have forgotten the quarrel long before the other person has. Patience is not your natural setting: a long line, a slow elevator, or a drawn-out explanation tests you more than any mountain pass. You start three projects and finish one, and the dull middle part tends to land on someone else&apos;s desk. Because Mars wants you to win, a friendly card game can end with you keeping score on a napkin after everyone else has stopped counting.</source>
        <translation>Tu rapidez es un don, pero puede dejar a los demás plantados en el andén. A veces decides antes de haber oído toda la historia, y tu genio se enciende enseguida. Se apaga igual de rápido, y olvidas la discusión mucho antes que la otra persona. La paciencia no viene de serie contigo: una cola larga, un ascensor lento o una explicación interminable te ponen más a prueba que cualquier puerto de montaña. Empiezas tres proyectos y terminas uno, y la aburrida parte central suele acabar en la mesa de otro. Como Marte quiere que ganes, una partida de cartas entre amigos puede terminar contigo apuntando los tantos en una servilleta cuando los demás hace rato que dejaron de contar.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Leo &amp;&amp; Sagittarius</source>
        <translation>Leo &amp;&amp; Sagitario</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Adventure Trips<byte value="xd"/>
Safari Trips</source>
        <translation>Viajes de aventura<byte value="xd"/>
Safaris</translation>
    </message>
    <message>
        <source>An hour on a beach chair is plenty for people born under Aries; after that they want their pulse to rise. They go looking for a zip line over a canyon, a bungee jump from a bridge, or a guided glacier hike in crampons. Their favorite trip of all may be a week in the African bush, where hours of bumping along a dirt track in an open safari vehicle feel like nothing once a lion strolls past. They pack light and are first in line for anything that comes with a helmet. Delays annoy them, but a detour with a story attached wins them over.</source>
        <translation>A los nacidos bajo Aries les basta una hora en la tumbona; después necesitan que se les acelere el pulso. Buscan una tirolina sobre un cañón, un salto de puenting o una excursión guiada por un glaciar con crampones. Su viaje favorito quizá sea una semana en la sabana africana, donde las horas de traqueteo por pistas de tierra en un todoterreno descubierto no importan en cuanto pasa un león paseando. Viajan ligeros de equipaje y son los primeros de la cola para todo lo que requiera casco. Los retrasos los irritan, pero un desvío con historia los conquista.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>You hold steady when others sway, and people lean on you for it. With Venus as your ruler and Earth as your element, you have an uncommon talent: enjoying life without hurrying it. Bread still warm from the oven, a well-cut wool coat, a garden coming into bloom in its own time: you notice these things and take them seriously. Once you give your word, it holds; friends stopped asking you to put things in writing years ago. Your fixed quality shows in the way you finish what you start, long after the enthusiasts have wandered off. Your eye for beauty is sure, so your home feels welcoming, with good chairs and something simmering on the stove. Children and animals trust you on sight, and in love you stay. When others panic, you make coffee, then a plan, and the room settles down.</source>
        <translation>Te mantienes firme cuando otros se tambalean, y por eso la gente se apoya en ti. Con Venus como regente y la tierra como elemento, tienes un talento poco común: disfrutar de la vida sin meterle prisa. El pan aún caliente del horno, un abrigo de lana bien cortado, un jardín que florece a su ritmo: te fijas en esas cosas y te las tomas en serio. Cuando das tu palabra, la cumples; tus amigos dejaron de pedirte las cosas por escrito hace años. Como signo fijo, terminas lo que empiezas, mucho después de que los entusiastas se hayan marchado. Tu ojo para la belleza es certero, así que tu casa resulta acogedora, con buenas sillas y algo cociéndose a fuego lento. Niños y animales confían en ti nada más verte, y en el amor te quedas. Cuando los demás se asustan, tú preparas café, luego un plan, y el ambiente se calma.</translation>
    </message>
    <message>
        <source>Once you have made up your mind, moving you takes a crane. You can cling to habits, opinions, and old furniture long after they have stopped serving you, and a surprise change of plan may sour your whole day. Comfort is dear to you, sometimes too dear, so money and second helpings go faster than you meant them to. Friends have learned to bring up new ideas early, slowly, and ideally over dinner.</source>
        <translation>Cuando tomas una decisión, hace falta una grúa para moverte. Puedes aferrarte a costumbres, opiniones y muebles viejos mucho después de que dejen de servirte, y un cambio de planes imprevisto puede amargarte el día entero. La comodidad te importa, a veces demasiado, así que el dinero y las segundas raciones vuelan antes de lo previsto. Tus amigos han aprendido a plantearte las ideas nuevas pronto, despacio y, a ser posible, cenando.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Virgo</source>
        <translation>Capricornio &amp;&amp; Virgo</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Cultural Trips<byte value="xd"/>
Stylish and Happening Spots</source>
        <translation>Viajes culturales<byte value="xd"/>
Sitios con estilo y ambiente</translation>
    </message>
    <message>
        <source>Taurus travelers like to arrive, unpack fully, and stay put. They choose one good base over five hurried stops, and they judge a place by its bread, its coffee, and the weight of its sheets. Cultural trips suit their Venus-ruled eye: long afternoons in a gallery, a chamber concert in a painted hall, and a slow morning in an old market town. Fashionable, lively spots please them too, as long as the chairs are comfortable and the cooking justifies the prices. Early flights and cramped buses are the parts of travel they would gladly skip.</source>
        <translation>A los tauro les gusta llegar, deshacer la maleta del todo y quedarse. Prefieren una buena base a cinco paradas apresuradas, y juzgan un lugar por su pan, su café y el peso de sus sábanas. Los viajes culturales encajan con su mirada regida por Venus: largas tardes en una galería, un concierto de cámara en un salón con frescos y una mañana tranquila en un viejo pueblo con mercado. También les gustan los sitios de moda y con ambiente, siempre que las sillas sean cómodas y la cocina justifique los precios. Los vuelos de madrugada y los autobuses estrechos se los saltarían con gusto.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>You are usually a step ahead of the conversation, and Mercury, the messenger of the gods, keeps your mind supplied with fresh questions. In one afternoon you can chat with a taxi driver, a retired professor, and a shy teenager and leave each of them feeling understood. Your element is Air, so you live on ideas, words, and connections; you are often the one who introduces two strangers who later go into business together or get married. Twins are your symbol, and they suit a mind that sees both sides of a question; that double view makes you fair in an argument and ready to laugh at yourself. A mutable sign, you pick up slang, recipes, and card games wherever you go. Boredom is the one thing you cannot stand, and you fight it with curiosity, wit, and a notebook whose pages are all half full.</source>
        <translation>Sueles ir un paso por delante de la conversación, y Mercurio, el mensajero de los dioses, te llena la cabeza de preguntas nuevas. En una sola tarde puedes charlar con un taxista, un catedrático jubilado y un adolescente tímido, y conseguir que los tres se sientan comprendidos. Tu elemento es el aire, así que vives de ideas, palabras y conexiones; a menudo eres tú quien presenta a dos desconocidos que luego montan un negocio juntos o se casan. Los gemelos son tu símbolo y encajan con una mente que ve las dos caras de cada asunto; esa doble mirada te vuelve ecuánime en las discusiones y te permite reírte de ti. Como signo mutable, allá donde vas adoptas jergas, recetas y juegos de cartas. El aburrimiento es lo único que no soportas, y lo combates con curiosidad, ingenio y una libreta con todas las páginas a medio llenar.</translation>
    </message>
    <message>
        <source>Because so much interests you, staying with one thing is hard. Plans change on a whim, messages go unanswered while you chase the next idea, and people may wonder which twin they will meet today. You can talk your way out of almost anything, including commitments you meant to keep. Nervous energy leaves you restless and short of sleep, with a phone lighting up the nightstand at two in the morning. Gossip tempts you, less out of malice than out of curiosity. Somewhere in your home there is a stack of books, each one abandoned at chapter three.</source>
        <translation>Como tantas cosas te interesan, te cuesta centrarte en una sola. Cambias de planes por capricho, dejas mensajes sin responder mientras persigues la siguiente idea, y la gente se pregunta con cuál de los gemelos se encontrará hoy. Con tu labia te libras de casi todo, incluso de compromisos que pensabas cumplir. La energía nerviosa te quita la calma y el sueño, y a las dos de la madrugada el móvil sigue iluminando la mesilla. El cotilleo te tienta, menos por malicia que por curiosidad. En algún rincón de tu casa hay una pila de libros, todos abandonados en el capítulo tres.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Libra</source>
        <translation>Acuario &amp;&amp; Libra</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>Cultural Trips<byte value="xd"/>
Trendy and Unknown Locations</source>
        <translation>Viajes culturales<byte value="xd"/>
Destinos de moda e inéditos</translation>
    </message>
    <message>
        <source>Given the choice, Geminis would rather see four towns in a week than one town in a month. Their favorite souvenir is a conversation, so they trade tips with strangers in the bar car of the night train and step off with three new contacts in their phone. Cultural trips keep their quick minds busy with museums, bookstores, and street theater. Trendy and little-known places are better still: a neighborhood whose first coffee bar opened last spring, a weekend market where most of the shoppers are locals, and a small town two stops past the famous one. They set out with a phone full of maps, two phrasebooks, and a plan that changes every morning over breakfast.</source>
        <translation>Si pueden elegir, los géminis prefieren ver cuatro ciudades en una semana que una ciudad en un mes. Su recuerdo favorito es una conversación: intercambian consejos con desconocidos en el vagón cafetería del tren nocturno y se bajan con tres contactos nuevos en el móvil. Los viajes culturales mantienen ocupada su mente ágil con museos, librerías y teatro callejero. Los lugares de moda y poco conocidos son aún mejores: un barrio cuya primera cafetería de especialidad abrió la primavera pasada, un mercadillo de fin de semana al que van sobre todo los vecinos y el pueblo que queda dos paradas más allá del famoso. Salen con el móvil lleno de mapas, dos guías de conversación y un plan que cambia cada mañana en el desayuno.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>You care for people in a way they remember for years. Your feelings move like the tides your ruling Moon commands, swelling and ebbing but always coming back to those closest to you. You notice when a friend has gone quiet, and you are the first to arrive with soup, a blanket, or an hour of unhurried listening. Water, your element, lets you read a room before anyone has said a word; cardinal, your quality, means you do not stop at sympathy but pick up the phone, drive over, and fix what can be fixed. Your home is your shell, and guests kick off their shoes there and stay far longer than they planned. You keep the family stories and remember birthdays without a calendar. Under the soft voice there is real tenacity: once you have taken hold of a cause or a person worth protecting, you keep a crab&apos;s grip on it. Years later, the people you sheltered still call you before anyone else when there is good news.</source>
        <translation>Cuidas de la gente de un modo que recuerdan durante años. Tus sentimientos se mueven como las mareas que gobierna la Luna, tu regente: crecen y menguan, pero siempre vuelven a los tuyos. Notas cuando un amigo se ha quedado callado, y enseguida apareces con sopa, una manta o una hora de escucha sin prisas. El agua, tu elemento, te permite leer el ambiente antes de que nadie diga una palabra, y tu modalidad, cardinal, hace que no te quedes en la compasión: coges el teléfono, te plantas allí y arreglas lo que tiene arreglo. Tu casa es tu caparazón, y los invitados se descalzan en ella y se quedan mucho más de lo previsto. Guardas las historias de la familia y recuerdas los cumpleaños sin calendario. Bajo esa voz suave hay una tenacidad auténtica: cuando te aferras a una causa o a una persona que merece protección, la sujetas con pinza de cangrejo. Años después, aquellos a quienes diste cobijo siguen llamándote a ti antes que a nadie cuando hay buenas noticias.</translation>
    </message>
    <message>
        <source>Your moods can wax and wane like the Moon that rules you, and a careless word may hurt you for days. Often you do not say so. Instead you retreat into your shell and wait for others to guess what went wrong, which they rarely manage. You hold on to the past tightly, old hurts included. Worry comes easily, above all about the people you love, and it can make you cautious or a little clingy. You look after everyone except yourself: at the family dinner, you have cooked for twelve and are the last to sit down, in front of a plate that has gone cold.</source>
        <translation>Tu ánimo puede crecer y menguar como la Luna que te rige, y una palabra descuidada puede dolerte durante días. A menudo no lo dices. Te retiras a tu caparazón y esperas a que los demás adivinen qué ha pasado, cosa que rara vez consiguen. Te aferras al pasado, viejas heridas incluidas. Te preocupas con facilidad, sobre todo por tus seres queridos, y eso puede hacerte prudente en exceso o algo absorbente. Cuidas de todos menos de ti: en la comida familiar has cocinado para doce y te sientas a la mesa cuando todos ya comen, ante un plato que se ha enfriado.</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Pisces &amp;&amp; Scorpio</source>
        <translation>Piscis &amp;&amp; Escorpio</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Patriotic Trips<byte value="xd"/>
Boating Trips</source>
        <translation>Viajes patrios<byte value="xd"/>
Viajes en barco</translation>
    </message>
    <message>
        <source>Cancer people like to feel at home even on the road, so they return to a harbor town they already love or book last year&apos;s cottage all over again. Patriotic trips mean a great deal to them, from battlefields and national monuments to the county where their great-grandparents settled. Their Water element draws them to the shore, and boating trips, whether on a sailboat, a canal barge, or a lake ferry, bring them a calm they rarely find on land. They pack snacks for everyone and have mailed their postcards home before the first day is over.</source>
        <translation>A los cáncer les gusta sentirse en casa incluso de viaje, así que vuelven a un pueblo marinero que ya adoran o reservan otra vez la casita del año pasado. Los viajes patrios significan mucho para ellos, desde campos de batalla y monumentos nacionales hasta la comarca donde se asentaron sus bisabuelos. Su elemento, el agua, los atrae hacia la orilla, y los viajes en barco, ya sea en velero, en gabarra por un canal o en el ferri de un lago, les dan una calma que rara vez encuentran en tierra. Llevan tentempiés para todos y han enviado sus postales antes de que acabe el primer día.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>You warm a room the moment you walk in, and the Sun, your sign&apos;s ruler, seems to have made you that way on purpose. Your generosity is real: you pick up the check, praise a friend&apos;s work in public, and know the doorman&apos;s name by the second day. Fire gives you spark and drive, and because you are a fixed sign, that fire burns steadily instead of flaring and dying. You share the courage and the protective streak of the lion, your symbol; no one bullies the people under your care. You have a natural sense of theater, so a birthday, a dinner, or an ordinary Tuesday turns into an occasion once you are involved. You give your friends your whole loyalty, and you keep your word even when keeping it costs you. You lead without being asked, and people follow gladly, because you fight for your team as hard as for yourself. Creative work suits you, on a stage, in a studio, or at the head of a company, and your confidence spreads: people around you start to believe in themselves.</source>
        <translation>Caldeas una sala en cuanto entras, y el Sol, regente de tu signo, parece haberte hecho así a propósito. Tu generosidad es auténtica: pagas la cuenta, elogias en público el trabajo de un amigo y al segundo día sabes cómo se llama el portero. El fuego te da chispa y empuje, y como eres un signo fijo, esa llama arde de forma constante en lugar de avivarse y apagarse. Compartes el valor y el instinto protector del león, tu símbolo; nadie se mete con quienes están a tu cuidado. Tienes un sentido natural del espectáculo, así que un cumpleaños, una cena o un martes cualquiera se convierten en un acontecimiento en cuanto tú participas. Das a tus amigos toda tu lealtad y cumples tu palabra aunque te cueste. Lideras sin que te lo pidan, y la gente te sigue con gusto, porque luchas por tu equipo tanto como por ti. El trabajo creativo te sienta bien, en un escenario, en un estudio o al frente de una empresa, y tu seguridad se contagia: quienes te rodean empiezan a creer en sí mismos.</translation>
    </message>
    <message>
        <source>Your pride is the other side of your warmth. When praise dries up or someone overlooks your efforts, you may sulk in royal silence or roar louder than the moment calls for. You like to be at the center, and now and then you forget to share the stage, talking over quieter friends or steering every outing toward your own plans. Admitting a mistake is hard for any fixed sign, and for you it can feel like handing over a crown. You spend freely when you want to impress, on rounds of drinks and lavish gifts. The people who love you never asked for the show, and they tend to remember the quiet evenings with you longer than the grand ones.</source>
        <translation>Tu orgullo es la otra cara de tu calidez. Cuando faltan los elogios o alguien pasa por alto tu esfuerzo, puedes enfurruñarte en un silencio regio o rugir más fuerte de lo que pide el momento. Te gusta ser el centro, y a veces olvidas compartir el escenario: hablas por encima de amigos más callados o llevas cada salida a tu terreno. Admitir un error le cuesta a cualquier signo fijo, y a ti puede parecerte como entregar una corona. Gastas sin medida cuando quieres impresionar, en rondas de copas y regalos espléndidos. Quienes te quieren nunca te pidieron tanto despliegue, y suelen recordar las noches tranquilas contigo más que las grandiosas.</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Sagittarius</source>
        <translation>Aries &amp;&amp; Sagitario</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Luxurious Trips<byte value="xd"/>
Stylish and Happening Spots</source>
        <translation>Viajes de lujo<byte value="xd"/>
Sitios con estilo y ambiente</translation>
    </message>
    <message>
        <source>For Leos, a vacation should feel like a premiere. A luxurious trip is what they dream of: a suite with a view, a spa robe with their initials on it, and a concierge who remembers how they take their coffee. Abroad they are generous hosts who treat the whole group to champagne and insist on the best table, because glamour is no fun unless it is shared.<byte value="xd"/>
<byte value="xd"/>
Stylish and happening spots draw them too: rooftop bars, opening nights, and the liveliest beach club in town. They dress up for dinner, take a great many photos, and come home with stories, most of them improved in the telling.</source>
        <translation>Para los leo, unas vacaciones tienen que ser un estreno. Un viaje de lujo es lo que sueñan: una suite con vistas, un albornoz de spa con sus iniciales y un conserje que recuerda cómo toman el café. En el extranjero son anfitriones generosos que invitan a champán a todo el grupo e insisten en la mejor mesa, porque el glamur no tiene gracia si no se comparte.<byte value="xd"/>
<byte value="xd"/>
También los atraen los sitios con estilo y ambiente: bares en azoteas, noches de inauguración y el club de playa más animado de la ciudad. Se arreglan para cenar, hacen muchísimas fotos y vuelven a casa con historias, casi todas mejoradas al contarlas.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>You spot the typo, the loose button, and the friend who needs help but will not ask. Mercury gives you a sharp, analytical mind, and Earth puts it to practical use, so you can bring order to a tangled schedule or a crowded closet with nothing but a list and a steady pen. You are modest about your skills, yet people bring you the work that has to be right. You adjust without fuss, as a mutable sign does, and your kindness shows in useful acts rather than speeches. The maiden of your sign stands for care and integrity, and you have plenty of both.</source>
        <translation>Detectas la errata, el botón suelto y al amigo que necesita ayuda pero no la pide. Mercurio te da una mente aguda y analítica, y la tierra la pone al servicio de lo práctico, así que puedes ordenar una agenda enredada o un armario abarrotado sin más que una lista y un lápiz firme. No presumes de tus habilidades, pero a ti te llega el trabajo que tiene que salir bien. Te adaptas sin aspavientos, como buen signo mutable, y tu bondad se ve en actos útiles más que en discursos. La doncella de tu signo representa el cuidado y la integridad, y a ti te sobran ambos.</translation>
    </message>
    <message>
        <source>Your high standards can turn into harsh judgment, most often of yourself. You may fuss over details no one else sees and lie awake listing what might go wrong. Criticism slips out when you only meant to help, and praise, when it comes, makes you uneasy. Resting feels like slacking. The report you rewrote at midnight was already fine at six.</source>
        <translation>Tu exigencia puede volverse juicio severo, casi siempre contra ti. Puedes obsesionarte con detalles que nadie más ve y pasar la noche en vela enumerando lo que podría salir mal. Se te escapan críticas cuando solo querías ayudar, y los elogios, cuando llegan, te incomodan. Descansar te parece holgazanear. El informe que reescribiste a medianoche ya estaba bien a las seis.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Capricorn &amp;&amp; Taurus</source>
        <translation>Capricornio &amp;&amp; Tauro</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <source>Cultural Trips<byte value="xd"/>
Ecological Tours</source>
        <translation>Viajes culturales<byte value="xd"/>
Rutas ecológicas</translation>
    </message>
    <message>
        <source>Long before departure day, Virgos have read up on the history, checked the opening hours, packed a small first-aid kit, and labeled every charging cable. Cultural trips feed their Mercury-ruled hunger for knowledge; they are the visitors who read every panel in the museum and stay behind to ask the guide a thoughtful question. Ecological tours suit them even better: counting butterflies for a meadow survey, learning how a mountain village manages its water, or helping a park crew restore a salt marsh. They like clean, simple rooms, local food prepared with care, and an itinerary with some breathing room. Litter on a hiking trail upsets them, and more often than not they carry it out themselves.</source>
        <translation>Mucho antes del día de salida, los virgo ya se han documentado sobre la historia, han consultado los horarios, han preparado un pequeño botiquín y han etiquetado cada cable de carga. Los viajes culturales alimentan su sed de saber, regida por Mercurio; son los visitantes que leen todos los paneles del museo y se quedan para hacerle al guía una pregunta bien pensada. Las rutas ecológicas les van aún mejor: contar mariposas para un censo de praderas, aprender cómo gestiona el agua un pueblo de montaña o ayudar a la brigada de un parque a restaurar una marisma. Les gustan las habitaciones limpias y sencillas, la comida local preparada con mimo y un itinerario con margen. La basura en un sendero los indigna, y casi siempre acaban llevándosela ellos mismos.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>You have a gift for making things both fair and lovely. Venus rules your sign, which may be why a badly set table tempts you to fix it, and the scales of your symbol are no mere decoration: you care about justice more than about winning. You think clearly and talk easily, as an Air sign should, and you can see what each side of a quarrel wants, often before they know it. People call you when they need a second opinion or a go-between. Yet yours is a cardinal sign, so you act on your judgments: you make the first move toward a reconciliation, invite the new neighbors over, and ease a tense moment with a well-timed question. Your style looks effortless, and your manners are warm. Partnerships matter to you, and you work hard to keep them balanced and kind.</source>
        <translation>Tienes el don de hacer las cosas justas y bonitas a la vez. Venus rige tu signo, quizá por eso una mesa mal puesta te tienta a arreglarla, y la balanza de tu símbolo no es un simple adorno: te importa más la justicia que ganar. Piensas con claridad y hablas con soltura, como corresponde a un signo de aire, y ves lo que quiere cada parte de una disputa, a menudo antes que ellas mismas. La gente te llama cuando necesita una segunda opinión o un mediador. Pero el tuyo es un signo cardinal, así que actúas según tu criterio: das el primer paso hacia la reconciliación, invitas a los vecinos nuevos y suavizas un momento tenso con una pregunta oportuna. Tu estilo parece natural y tus modales son cálidos. Las parejas y las alianzas te importan, y te esfuerzas por mantenerlas equilibradas y amables.</translation>
    </message>
    <message>
        <source>Weighing every option can leave you stuck in the middle, unable to choose a paint color, let alone a job. You dislike conflict so much that you may agree to things you do not want and then feel quietly resentful for weeks. Trying to please everyone wears you out, and it rarely pleases anyone. When friends ask where you want to eat, you answer with a question of your own.</source>
        <translation>Sopesar cada opción puede bloquearte: no eres capaz de elegir el color de una pared, y no digamos un trabajo. Te desagrada tanto el conflicto que quizá aceptes cosas que no quieres y luego guardes un rencor callado durante semanas. Intentar contentar a todo el mundo te agota, y rara vez contenta a nadie. Cuando tus amigos te preguntan dónde quieres comer, respondes con otra pregunta.</translation>
    </message>
    <message>
        <source>Aquarius &amp;&amp; Gemini</source>
        <translation>Acuario &amp;&amp; Géminis</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Beach Vacations<byte value="xd"/>
Shopping Trips</source>
        <translation>Sol y playa<byte value="xd"/>
Viajes de compras</translation>
    </message>
    <message>
        <source>Nothing restores the balance of Libra people like a beach vacation done well: white sand, a striped umbrella, a good novel, and a cold drink brought to them with a smile. Evenings belong to a candlelit table within sound of the waves. They seldom travel alone and like to plan with a partner, each naming one thing the trip must include. Shopping trips are nearly as dear to them, since they have an eye for fabrics, ceramics, and well-cut clothes; they bargain politely in a Jaipur bazaar or spend hours in the small boutiques of an old quarter, coming home with one fine bowl rather than ten trinkets. They choose hotels for their design as much as for their location, and they notice the flowers in the lobby. Harsh lighting, a brusque front desk, or a crooked picture frame can spoil an otherwise perfect stay.</source>
        <translation>Nada devuelve el equilibrio a los libra como unas buenas vacaciones de sol y playa: arena blanca, una sombrilla de rayas, una buena novela y una bebida fría servida con una sonrisa. Las noches son para una mesa a la luz de las velas, con el rumor de las olas de fondo. Rara vez viajan solos y les gusta planear en pareja, cada uno con una cosa que el viaje debe incluir. Los viajes de compras les gustan casi tanto, porque tienen buen ojo para los tejidos, la cerámica y la ropa bien cortada; regatean con educación en un bazar de Jaipur o pasan horas en las pequeñas boutiques de un casco antiguo, y vuelven a casa con un cuenco precioso en lugar de diez baratijas. Eligen los hoteles tanto por el diseño como por la ubicación, y se fijan en las flores del vestíbulo. Una luz dura, una recepción brusca o un cuadro torcido pueden estropear una estancia por lo demás perfecta.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <source>You feel everything at full strength, and once you commit to a person or a cause, you commit for good. You have two rulers, and it shows: Pluto lends you the patience to dig for what is hidden, Mars the drive to act on what you find. Like the deep water of your element, you are calm on top and busy underneath; people find it hard to hide the truth from you, and they often tell you things they have told no one else. You keep those confidences. Your loyalty is the fixed kind: it holds through storms that would scatter lighter friendships, and when someone you love is threatened, you show the scorpion&apos;s sting. In a crisis you are resourceful, in company magnetic, and after a loss you rebuild, quietly and thoroughly.</source>
        <translation>Lo sientes todo con máxima intensidad, y cuando te entregas a una persona o a una causa, es para siempre. Tienes dos regentes, y se nota: Plutón te presta la paciencia para excavar en lo oculto, y Marte, el empuje para actuar según lo que encuentras. Como el agua profunda de tu elemento, estás en calma en la superficie y en plena actividad por debajo; a la gente le cuesta ocultarte la verdad, y a menudo te cuenta cosas que no ha contado a nadie. Tú guardas esos secretos. Tu lealtad es de las fijas: resiste tormentas que dispersarían amistades más ligeras, y cuando alguien a quien quieres se ve amenazado, muestras el aguijón del escorpión. En una crisis te sobran recursos; en grupo, magnetismo; y tras una pérdida, reconstruyes en silencio y a fondo.</translation>
    </message>
    <message>
        <source>Your intensity can tip into suspicion. You may test people to see whether they deserve your trust, and a single betrayal can end a friendship overnight. Because you guard your own feelings closely, others find you hard to read, even a little intimidating. Jealousy and the wish to control how things turn out can creep into close relationships, where they do the most harm. You rarely forget a slight; years later you can still name the date, the place, and exactly what was said.</source>
        <translation>Tu intensidad puede derivar en desconfianza. Quizá pongas a prueba a la gente para ver si merece tu confianza, y una sola traición puede acabar con una amistad de la noche a la mañana. Como proteges tanto tus sentimientos, a los demás les cuesta descifrarte, e incluso te encuentran algo intimidante. Los celos y el afán de controlar cómo acaban las cosas pueden colarse en las relaciones íntimas, donde más daño hacen. Rara vez olvidas un desaire; años después aún recuerdas la fecha, el lugar y las palabras exactas.</translation>
    </message>
    <message>
        <source>Burgundy &amp;&amp; Black</source>
        <translation>Burdeos &amp;&amp; Negro</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Pisces</source>
        <translation>Cáncer &amp;&amp; Piscis</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Adventure Trips<byte value="xd"/>
Exotic Vacations<byte value="xd"/>
Ecological Tours</source>
        <translation>Viajes de aventura<byte value="xd"/>
Destinos exóticos<byte value="xd"/>
Rutas ecológicas</translation>
    </message>
    <message>
        <source>Scorpios want the story behind the view. Adventure trips thrill them most when there is something to uncover: a dive to a sunken wreck, a trek to an abandoned mining town, or a search for rock art in a desert canyon. Exotic vacations tempt them too: a week among the spice farms of Zanzibar, a stay in the old Silk Road cities of Uzbekistan, or a few nights in a Bhutanese valley at the end of a long mountain road. Ecological tours draw them to rainforests and coral reefs. They prefer a private guide to a crowded tour bus, ask locals about legends and ghost stories, and share what they learn with very few.</source>
        <translation>Los escorpio buscan la historia que esconde el paisaje. La aventura los apasiona más si hay algo que desvelar: bucear hasta un pecio, caminar hasta un pueblo minero abandonado o buscar arte rupestre en un cañón del desierto. También los tientan los destinos exóticos: una semana entre las plantaciones de especias de Zanzíbar, las viejas ciudades de la Ruta de la Seda en Uzbekistán o unas noches en un valle butanés al final de una larga carretera de montaña. Las rutas ecológicas los llevan a selvas y arrecifes de coral. Prefieren un guía privado a un autocar lleno, piden a los lugareños leyendas y cuentos de fantasmas y comparten lo aprendido con muy pocos.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>You are an optimist, and you were never meant to stay in one place for long. Jupiter, the largest planet, governs your sign, and everything about you runs large: a generous spirit and a big appetite for travel, learning, and laughter. Your Fire is the campfire kind, warm and sociable. Mutable as you are, you can change direction the moment something more interesting comes into view. Like the archer drawing a bow at a far target, you aim beyond what you can see, whether that means a new country, a new language, or a new philosophy. Your candor is often delightful, and your jokes can rescue a dull dinner party. Friends love your openness, your trust in strangers, and the way you turn an ordinary errand into a small expedition. You learn from everyone you meet and pass on what you know without showing off. Freedom matters to you, and you would never ask a friend to give up theirs.</source>
        <translation>Eres optimista por naturaleza, y quedarte mucho tiempo en un mismo sitio nunca fue lo tuyo. Júpiter, el mayor de los planetas, rige tu signo, y en ti todo es a lo grande: un espíritu generoso y un apetito enorme de viajes, conocimiento y risas. Tu fuego es el de una hoguera de campamento, cálido y sociable. Mutable como eres, cambias de rumbo en cuanto asoma algo más interesante. Como el arquero que tensa el arco hacia un blanco lejano, apuntas más allá de lo que ves, ya sea un país nuevo, un idioma nuevo o una nueva filosofía. Tu franqueza suele ser encantadora, y tus bromas pueden salvar una cena aburrida. Tus amigos adoran tu apertura, tu confianza en los desconocidos y tu manera de convertir un recado cualquiera en una pequeña expedición. Aprendes de todas las personas que conoces y compartes lo que sabes sin presumir. La libertad te importa, y jamás pedirías a un amigo que renunciara a la suya.</translation>
    </message>
    <message>
        <source>Your honesty can land like an arrow in the wrong place. You say what you think, sometimes without asking whether anyone wanted to hear it. Routine bores you, so promises, bills, and deadlines may slide while a new plan has your attention. You also believe a day holds more than it does, which is how a quick coffee turns into a long afternoon and a missed train.</source>
        <translation>Tu sinceridad puede clavarse como una flecha donde no debe. Dices lo que piensas, a veces sin preguntarte si alguien quería oírlo. La rutina te aburre, así que promesas, facturas y plazos pueden quedar en el aire mientras un plan nuevo acapara tu atención. Además, crees que en un día cabe más de lo que cabe, y así un café rápido se convierte en una larga tarde y un tren perdido.</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Aries &amp;&amp; Leo</source>
        <translation>Aries &amp;&amp; Leo</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Mountain Adventure Trips<byte value="xd"/>
Deep Sea Fishing<byte value="xd"/>
Cross Country Backpack Trips</source>
        <translation>Aventuras de montaña<byte value="xd"/>
Pesca de altura<byte value="xd"/>
Travesías de mochilero</translation>
    </message>
    <message>
        <source>Sagittarians cannot look at a map without planning a route across it. Mountain adventure trips call to them first: a well-marked trail to a high pass, a summit hut where strangers trade stories over hot soup, and the rest day for acclimatizing that they grumble about and take anyway. Deep-sea fishing brings out their Jupiter-sized optimism, since hours on a charter boat&apos;s rolling deck never shake their certainty that the big one is about to bite. Cross-country backpacking trips may be their greatest love: a rail pass, a sleeping bag, a route sketched in pencil, and the freedom to stay longer wherever people are friendly. Hostels and campgrounds suit them fine. They learn a few words of every language, eat whatever the locals eat, and still send holiday cards to a shepherd from the Pyrenees.</source>
        <translation>Los sagitario no miran un mapa sin trazar una ruta que lo cruce. Las aventuras de montaña los llaman primero: un sendero bien señalizado hasta un puerto alto, un refugio de cumbre donde desconocidos intercambian historias ante una sopa caliente, y el día de descanso para aclimatarse, del que se quejan y que se toman igualmente. La pesca de altura despierta su optimismo de tamaño Júpiter, pues ni las horas en la cubierta bamboleante de un barco de alquiler hacen tambalear su certeza de que la gran pieza está a punto de picar. Las travesías de mochilero quizá sean su gran amor: un abono de tren, un saco de dormir, una ruta esbozada a lápiz y la libertad de quedarse más donde la gente es amable. Albergues y campings les bastan. Aprenden unas palabras de cada idioma, comen lo que comen los lugareños y siguen enviando felicitaciones navideñas a un pastor de los Pirineos.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>You climb steadily toward what you want, like a mountain goat picking its way up a cliff one sure step at a time. Your ruling planet, Saturn, stands for time and structure, and you have a feel for both: you know what a task will take, and you budget for it. Earth keeps you practical, and your cardinal quality puts you in charge when a job needs doing; you stay until it is done. People trust you with money, plans, and promises because you keep all three. Your humor is dry and often catches people off guard, and you tend to grow more relaxed and playful with the years, as if you had saved your youth for later. You value tradition and ask the old-timers how things used to be done. Dull work does not put you off, and what you build tends to be standing decades later.</source>
        <translation>Avanzas con paso firme hacia lo que quieres, como una cabra montés que sube por un risco pisando siempre sobre seguro. Tu planeta regente, Saturno, representa el tiempo y la estructura, y tienes buen olfato para ambos: sabes lo que exige una tarea y lo calculas. La tierra te da sentido práctico, y tu modalidad cardinal te pone al mando cuando hay que hacer algo; no te vas hasta que está hecho. La gente te confía dinero, planes y promesas porque cumples con los tres. Tu humor es seco y a menudo pilla desprevenido a todo el mundo, y con los años sueles soltarte y jugar más, como si hubieras guardado la juventud para más tarde. Valoras la tradición y preguntas a los mayores cómo se hacían antes las cosas. El trabajo monótono no te echa atrás, y lo que construyes suele seguir en pie décadas después.</translation>
    </message>
    <message>
        <source>Duty can crowd delight out of your life. You may work long past the point of sense, measure your worth by results, and look down on people who move more slowly. Saturn makes you cautious, and you sometimes turn down a good chance simply because it is new. Showing your feelings does not come easily, so others may think you cold when you are only reserved. Pessimism creeps in when things go badly. Even at a birthday party, part of your mind stays at the office, going over tomorrow&apos;s list and next quarter&apos;s numbers.</source>
        <translation>El deber puede desplazar la alegría de tu vida. Puedes trabajar mucho más allá de lo sensato, medir tu valor por los resultados y mirar por encima del hombro a quienes van más despacio. Saturno te hace prudente, y a veces rechazas una buena oportunidad solo porque es nueva. Mostrar tus sentimientos no te resulta fácil, así que algunos confunden tu reserva con frialdad. El pesimismo se cuela cuando las cosas van mal. Incluso en una fiesta de cumpleaños, parte de tu mente sigue en la oficina, repasando la lista de mañana y las cifras del próximo trimestre.</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Taurus &amp;&amp; Virgo</source>
        <translation>Tauro &amp;&amp; Virgo</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Educational Trips<byte value="xd"/>
Luxurious Trips<byte value="xd"/>
Popular Tourist Locations</source>
        <translation>Viajes formativos<byte value="xd"/>
Viajes de lujo<byte value="xd"/>
Destinos turísticos populares</translation>
    </message>
    <message>
        <source>Capricorn travelers like a trip with a purpose. Educational trips come first: a summer course in architecture, a guided tour of ancient ruins, or a week learning how cheese is made in an Alpine dairy. They see luxurious trips, with fine hotels and first-class seats, as a reward they have worked for. Popular tourist locations do not put them off either, because they respect the classics and want to stand inside the famous cathedral themselves. They plan carefully, compare prices, and keep every receipt in a labeled envelope. After a day of sightseeing they have seen more than anyone else in the group and still know where the car is parked.</source>
        <translation>A los capricornio les gustan los viajes con un propósito. Primero, los viajes formativos: un curso de verano de arquitectura, una visita guiada a unas ruinas antiguas o una semana aprendiendo a hacer queso en una quesería alpina. Ven los viajes de lujo, con hoteles refinados y asientos en primera clase, como una recompensa que se han ganado. Los destinos turísticos populares tampoco les asustan, porque respetan los clásicos y quieren entrar ellos mismos en la famosa catedral. Planifican con cuidado, comparan precios y guardan cada recibo en un sobre etiquetado. Tras un día de turismo, han visto más que nadie en el grupo y aún saben dónde está aparcado el coche.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <source>You see where things are heading before most people do, and you say so, even when it sounds odd at first. Uranus, one of your two rulers, brings sudden insight and a love of invention, while Saturn, the other, gives you the staying power to turn a bright idea into real change. An Air sign, you are happiest in the world of thought, talking about the future, science, or how a town could be run better. Like the water bearer who pours for everyone, you share knowledge and help freely, and you treat friends, neighbors, and strangers with the same respect. Your principles are fixed, like your sign, and no fashion moves them. You are original and tolerant, you serve the community garden or the school board year after year, and you have a knack for gathering unusual, talented people around a shared project.</source>
        <translation>Ves hacia dónde van las cosas antes que la mayoría, y lo dices, aunque al principio suene raro. Urano, uno de tus dos regentes, aporta intuiciones repentinas y amor por la invención, mientras que Saturno, el otro, te da la constancia para convertir una idea brillante en un cambio real. Como signo de aire, eres más feliz en el mundo de las ideas, hablando del futuro, de ciencia o de cómo podría gestionarse mejor una ciudad. Igual que el aguador que vierte agua para todos, compartes conocimientos y ayuda sin reservas, y tratas a amigos, vecinos y desconocidos con el mismo respeto. Tus principios son fijos, como tu signo, y ninguna moda los mueve. Eres original y tolerante, colaboras año tras año con el huerto comunitario o el consejo escolar, y tienes un don para reunir a gente singular y con talento en torno a un proyecto común.</translation>
    </message>
    <message>
        <source>Your independence can make you seem distant. You care about humanity as a whole, yet one upset person in front of you can leave you at a loss, and you may retreat into theory when a hug is what is needed. You can defend your opinions with the stubbornness of a fixed sign, even while describing yourself as open-minded. Rules that seem pointless provoke you, even when they protect someone. A sudden enthusiasm can pull you away from a promise you made last week. You also enjoy shocking people a little: friends have watched you argue for a position at dinner purely because everyone else at the table agreed with it.</source>
        <translation>Tu independencia puede hacerte parecer distante. Te importa la humanidad en su conjunto, pero una persona disgustada delante de ti puede dejarte sin saber qué hacer, y quizá te refugies en la teoría cuando lo que hace falta es un abrazo. Puedes defender tus opiniones con la terquedad de un signo fijo mientras te describes como alguien de mente abierta. Las normas que parecen absurdas te provocan, incluso cuando protegen a alguien. Un entusiasmo repentino puede apartarte de una promesa que hiciste la semana pasada. También te gusta escandalizar un poco: tus amigos te han visto defender una postura en una cena solo porque el resto de la mesa estaba de acuerdo con ella.</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Gemini &amp;&amp; Libra</source>
        <translation>Géminis &amp;&amp; Libra</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Ecological Trips<byte value="xd"/>
Sporting Trips</source>
        <translation>Ecoturismo<byte value="xd"/>
Viajes deportivos</translation>
    </message>
    <message>
        <source>Aquarians travel to see how things could be done differently. An ecological trip feeds their forward-looking Air minds: a week measuring sea turtles for researchers, a bicycle tour of a car-free island, or a stay at an eco-lodge that runs on sun and wind alone. They are drawn to sporting trips too, often unusual ones: kiteboarding lessons, a hut-to-hut cross-country ski tour, or a tournament in a sport few people have heard of. They take the train when they can, carry their own water bottle and travel mug, and trade addresses with volunteers from half a dozen countries. A quirky museum of inventions delights them more than another famous palace.</source>
        <translation>Los acuario viajan para descubrir otras formas de hacer las cosas. El ecoturismo nutre su mente de aire, vuelta hacia el futuro: una semana midiendo tortugas marinas para un equipo científico, una ruta en bici por una isla sin coches o una estancia en un ecoalojamiento que funciona solo con sol y viento. También les atraen los viajes deportivos, a menudo poco corrientes: clases de kitesurf, una travesía de esquí de fondo de refugio en refugio o un torneo de un deporte casi desconocido. Siempre que pueden van en tren, llevan botella de agua y taza de viaje propias, e intercambian direcciones con voluntarios de media docena de países. Un extravagante museo de inventos los entusiasma más que otro palacio famoso.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
    <message>
        <source>You feel the world through your skin, and there is room in your compassion for almost everyone. Neptune lends you imagination, and Jupiter, your other ruler, a generous faith in people. As a Water sign you absorb whatever surrounds you: you pick up moods and hidden needs, often before a friend has found the words. Your sign&apos;s two fish swim in opposite directions, and you, too, feel the pull of both dreams and daily life; out of that tension comes your creative streak, whether you paint, write, play music, or invent a bedtime story on the spot. Mutable by nature, you flow around obstacles instead of battering them. People confide their sorrows in you because you never judge, and they leave lighter than they came.</source>
        <translation>Sientes el mundo a flor de piel, y en tu compasión cabe casi cualquiera. Neptuno te presta imaginación, y Júpiter, tu otro regente, una fe generosa en las personas. Como signo de agua, absorbes lo que te rodea: captas estados de ánimo y necesidades ocultas, a menudo antes de que un amigo haya encontrado las palabras. Los dos peces de tu signo nadan en direcciones opuestas, y tú también sientes el tirón de los sueños y de la vida cotidiana; de esa tensión nace tu vena creativa, ya pintes, escribas, toques música o inventes sobre la marcha un cuento para dormir. Mutable por naturaleza, sorteas los obstáculos fluyendo en lugar de embestirlos. La gente te confía sus penas porque nunca juzgas, y se marcha más ligera de lo que llegó.</translation>
    </message>
    <message>
        <source>Your sympathy can lead you to take on other people&apos;s troubles until you are carrying far more than your share. You find it hard to say no, boundaries blur, and you can end up feeling used. Sometimes you see people as you wish them to be. When bills, deadlines, or difficult conversations arrive, you may drift into daydreams instead, and the envelopes pile up unopened on the hall table while you write a song for a friend&apos;s birthday.</source>
        <translation>Tu empatía puede llevarte a cargar con los problemas ajenos hasta soportar mucho más de lo que te toca. Te cuesta decir que no, los límites se difuminan y puedes acabar sintiendo que se aprovechan de ti. A veces ves a las personas como te gustaría que fueran. Cuando llegan facturas, plazos o conversaciones difíciles, quizá te pierdas en ensoñaciones, y los sobres se acumulan sin abrir en la mesita del recibidor mientras escribes una canción para el cumpleaños de un amigo.</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Cancer &amp;&amp; Scorpio</source>
        <translation>Cáncer &amp;&amp; Escorpio</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Mountain trips<byte value="xd"/>
Water Sports</source>
        <translation>Montaña<byte value="xd"/>
Deportes acuáticos</translation>
    </message>
    <message>
        <source>Pisceans travel by feeling as much as by plan. Mountain trips appeal to their dreamy side, with misty valleys, quiet chapels, and wildflower meadows above the tree line. True to their element, they are most at home in water: a swim in a mountain lake, a morning on a paddleboard, or a canoe on a quiet river makes them lose track of time. They love music festivals, sunsets, and fishing harbors, and they fill a sketchbook where others would take photos.</source>
        <translation>Los piscis viajan tanto por intuición como por plan. La montaña atrae a su lado soñador, con valles brumosos, ermitas silenciosas y prados floridos por encima del límite del bosque. Fieles a su elemento, se sienten mejor en el agua: un baño en un lago de montaña, una mañana de paddle surf o una canoa en un río manso les hacen perder la noción del tiempo. Les encantan los festivales de música, las puestas de sol y los puertos pesqueros, y llenan un cuaderno de bocetos donde otros harían fotos.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Puede que haya disponible una actualización de este programa.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>¿Quieres buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>quenlow::AboutWindow</name>
    <message>
        <source>Quenlow generates your travel compatibility based on the sun signs of Western Astrology. This shows how well you and your partner get along as traveling companions. Copyright (c) 2026 Quenlow. All rights reserved.</source>
        <translation>Quenlow calcula tu compatibilidad de viaje a partir de los signos solares de la astrología occidental y te muestra lo bien que te llevarás con tu acompañante de viaje. Copyright (c) 2026 Quenlow. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <source>Home business opportunity! Start your own Internet business and make money online: get this software fully branded for your own web site.</source>
        <translation>¡Trabaja desde casa! Monta tu propio negocio en internet y gana dinero en línea: consigue este programa con la marca de tu propia web.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para saber más</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quenlow::ExitWindow</name>
    <message>
        <source>Free programs like this one can be created and maintained only with the support of their users. The best way to support us is to visit our forum at www.quenlow.example regularly and take part in its discussions and other activities.</source>
        <translation>Los programas gratuitos como este solo existen gracias al apoyo de sus usuarios. La mejor forma de apoyarnos es visitar a menudo nuestro foro, www.quenlow.example, y participar en sus debates y actividades.</translation>
    </message>
    <message>
        <source>Please visit our forum at www.quenlow.example regularly and support it by taking part in the discussions and other activities. Without such regular visits we cannot support and maintain these programs.</source>
        <translation>Visita a menudo nuestro foro, www.quenlow.example, y apóyalo participando en sus debates y actividades. Sin esas visitas no podemos mantener estos programas ni darles soporte.</translation>
    </message>
    <message>
        <source>www.quenlow.example is a free online discussion forum for all things esoteric. To help us develop and maintain this software, please visit it regularly.</source>
        <translation>www.quenlow.example es un foro gratuito dedicado a todo lo esotérico. Para ayudarnos a desarrollar y mantener este programa, visítalo a menudo.</translation>
    </message>
    <message>
        <source>Our forum at www.quenlow.example needs your help! Visiting it regularly and taking part in its discussions and activities helps us maintain and develop more programs like this one.</source>
        <translation>¡Nuestro foro, www.quenlow.example, necesita tu ayuda! Visitarlo a menudo y participar en sus debates y actividades nos ayuda a mantener y crear más programas como este.</translation>
    </message>
    <message>
        <source>Enjoyed this software? Then try our other astrology, psychic, tarot, numerology and occult programs. They are simple, easy to use, fun and informative. Try them out and share the experience with your friends and family!</source>
        <translation>¿Te ha gustado este programa? Prueba también nuestros programas de astrología, videncia, tarot, numerología y ocultismo. Son sencillos, fáciles de usar, divertidos e informativos. ¡Pruébalos y comparte la experiencia con tu familia y amigos!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visitar %1 ahora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomiéndanos a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Download Veltrano</source>
        <translation>Descargar Veltrano</translation>
    </message>
    <message>
        <source>Click Here To Visit Veltrano</source>
        <translation>Visita Veltrano aquí</translation>
    </message>
</context>
<context>
    <name>quenlow::InputWindow</name>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>A&amp;brir una lectura guardada</translation>
    </message>
    <message>
        <source>Your Details</source>
        <translation>Tus datos</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your birth month</source>
        <translation>Tu mes de nacimiento</translation>
    </message>
    <message>
        <source>Your birth day</source>
        <translation>Tu día de nacimiento</translation>
    </message>
    <message>
        <source>Your birth year</source>
        <translation>Tu año de nacimiento</translation>
    </message>
    <message>
        <source>Your Travel Companion&apos;s Details</source>
        <translation>Datos de tu acompañante de viaje</translation>
    </message>
    <message>
        <source>Your companion&apos;s name</source>
        <translation>Nombre de tu acompañante</translation>
    </message>
    <message>
        <source>Your companion&apos;s birth month</source>
        <translation>Mes de nacimiento de tu acompañante</translation>
    </message>
    <message>
        <source>Your companion&apos;s birth day</source>
        <translation>Día de nacimiento de tu acompañante</translation>
    </message>
    <message>
        <source>Your companion&apos;s birth year</source>
        <translation>Año de nacimiento de tu acompañante</translation>
    </message>
    <message>
        <source>&amp;Get Our Travel Compatibility</source>
        <translation>&amp;Ver nuestra compatibilidad de viaje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please enter your companion&apos;s name</source>
        <translation>Escribe el nombre de tu acompañante</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Elige el archivo que quieres abrir</translation>
    </message>
    <message>
        <source>Quenlow (*.qnl)</source>
        <translation>Quenlow (*.qnl)</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>Comprueba el archivo.</translation>
    </message>
</context>
<context>
    <name>quenlow::MainWindow</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en la web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
</context>
<context>
    <name>quenlow::OfferFrame</name>
    <message>
        <source>Offers</source>
        <translation>Ofertas</translation>
    </message>
    <message>
        <source>Co-brand this software for your site: put your site&apos;s name and link here to increase loyalty and traffic. See Help for details, or click here for more info on co-branding.</source>
        <translation>Pon el nombre y el enlace de tu web en este programa y gana tráfico y visitantes fieles. Consulta la Ayuda o haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Home business opportunity: start your own Internet business and make money online. Get this software fully branded for your website - click here for more details.</source>
        <translation>Trabaja desde casa: monta tu propio negocio en internet y gana dinero en línea. Consigue este programa con la marca de tu web: haz clic aquí para saber más.</translation>
    </message>
</context>
<context>
    <name>quenlow::Program</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>quenlow::ReportArea</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>After %1</source>
        <extracomment>Where a link stands in the report, for screen readers: %1 the label before it and the start of that label&apos;s text, as &quot;Name: Ann&quot;.</extracomment>
        <translation>Después de %1</translation>
    </message>
</context>
<context>
    <name>quenlow::ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>No printer is set up on this computer. Save the report as a PDF file instead?</source>
        <translation>No hay ninguna impresora configurada en este equipo. ¿Quieres guardar el informe como archivo PDF?</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>No se ha podido guardar el informe como %1: %2</translation>
    </message>
    <message>
        <source>Save Your Quenlow Result ....</source>
        <translation>Guardar tu resultado de Quenlow</translation>
    </message>
    <message>
        <source>Rich Text Format (*.qnl)</source>
        <translation>Formato de texto enriquecido (*.qnl)</translation>
    </message>
</context>
<context>
    <name>quenlow::ResultWindow</name>
    <message>
        <source>Result Pages</source>
        <translation>Páginas del resultado</translation>
    </message>
    <message>
        <source>Travel Compatibility</source>
        <translation>Compatibilidad de viaje</translation>
    </message>
    <message>
        <source>Your Sun Sign Profile</source>
        <translation>Perfil de tu signo solar</translation>
    </message>
    <message>
        <source>Your Companion&apos;s Sun Sign Profile</source>
        <translation>Perfil del signo solar de tu acompañante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Kind Of Travel</source>
        <translation>Tipo de viaje</translation>
    </message>
    <message>
        <source>Your Kind of Travel</source>
        <translation>Tu tipo de viaje</translation>
    </message>
    <message>
        <source>Your Partner&apos;s Kind of Travel</source>
        <translation>El tipo de viaje de tu acompañante</translation>
    </message>
    <message>
        <source>Travel Profile</source>
        <translation>Perfil viajero</translation>
    </message>
    <message>
        <source>Your Travel Profile</source>
        <translation>Tu perfil viajero</translation>
    </message>
    <message>
        <source>Your Partner&apos;s Travel Profile</source>
        <translation>El perfil viajero de tu acompañante</translation>
    </message>
    <message>
        <source>Travel Kind</source>
        <translation>Tipo de viaje</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Rulling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <source>BirthStone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Cualidad</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Famosos nacidos bajo este signo</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <source>Sun Sign</source>
        <translation>Signo solar</translation>
    </message>
    <message>
        <source>Sun Sign Picture</source>
        <translation>Imagen del signo solar</translation>
    </message>
    <message>
        <source>Travel Compatibility of %1</source>
        <translation>Compatibilidad de viaje entre %1</translation>
    </message>
</context>
</TS>
