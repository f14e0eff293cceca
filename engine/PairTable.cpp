#include "PairTable.h"

#include <string>

namespace quenlow {

const std::array<PairRow, 78> PairTable = {{
    {"Aries and Aries",
     "Two rams at a baggage carousel in Nairobi are arguing over whose bag will come out first. "
     "Their Kenyan safari was booked months ahead with a licensed outfitter. Both still want the "
     "front seat of the jeep for the dawn game drive, and since Mars rules them both, the guide "
     "decides it with a coin toss every morning. The loser of the second toss, sulking in the "
     "back, is the one facing the termite mound when a cheetah climbs onto it."},
    {"Aries and Taurus",
     "At dawn the ram climbs Pacaya, an hour's drive from Antigua, with a local guide, while the "
     "bull sleeps in, then lingers three hours over lunch in the old town. Mars drives one "
     "uphill, Venus keeps the other at the table, and no one hurries a fixed Earth sign. They "
     "meet at sunset on a rooftop, the ram dusty and full of stories, the bull with a list of "
     "cafes, neither sorry for the day apart."},
    {"Aries and Gemini",
     "On the flight to Taipei the twins read about a night market, and before they finish "
     "describing it the ram is lacing up sneakers. By noon on day one they have climbed Elephant "
     "Mountain for the skyline and eaten their way down a street of dumpling counters. "
     "Follow-through is the weak spot: plans change by the hour, and a train ticket stays behind "
     "on a hotel nightstand. Air fans Fire, and Mercury and Mars could do a month of Taipei in a "
     "week."},
    {"Aries and Cancer",
     "A night in a tent after a day in a jeep is the ram's idea of bliss, so this time the crab "
     "did the planning. The week on Oahu centers on Pearl Harbor, where a Navy boat runs out to "
     "the USS Arizona Memorial, and they quarrel when the ram rushes through the museum the crab "
     "meant to take slowly. The Moon, the crab's ruler, pulls toward the water, and the water "
     "saves the trip: an outrigger canoe off Waikiki, both of them paddling hard when the "
     "steersman calls. When the canoe catches a wave and runs for the beach, it is the crab who "
     "asks to go again."},
    {"Aries and Leo",
     "Loud, bright and generous, the ram and the lion turn any trip into an event. In South "
     "Africa that means a dawn game drive from a lodge booked months ahead, a licensed ranger at "
     "the wheel, then a suite in Cape Town that looks up at Table Mountain. Mars and the Sun "
     "both like to be in charge, and every dinner becomes a contest over who tells the day's "
     "best story. Still, these Fire signs admire each other's nerve, and back home the lion "
     "tells the story of the leopard in the marula tree better than the ram, who spotted it."},
    {"Aries and Virgo",
     "The maiden arrives with a printed plan, a first-aid kit and notes on the local birds; the "
     "ram arrives with a backpack and a hunch. In Costa Rica the first detour eats half a day, "
     "and they have words at a fruit stand. Then a naturalist leads them over the hanging "
     "bridges of Monteverde, where the ram loves the height and the maiden spots a quetzal and "
     "notes the time. Mercury made one a noticer and Mars the other a mover, yet on the bus to "
     "San José it is the ram asking which bird that was, and listening."},
    {"Aries and Libra",
     "On the coast of Portugal the ram talks the scales into a surf lesson at a beginner beach "
     "near Ericeira. The scales stand up once, gracefully, and declare the sport mastered. By "
     "evening the scales lead, to a shop of painted tiles and a table above the bay, the ram, "
     "still salty, happily in tow. The ram and the scales, opposite signs ruled by Mars and "
     "Venus, spend dinner arguing over who looked better on a board."},
    {"Aries and Scorpio",
     "A jungle trek in Belize, a wreck dive for two certified divers, a long boat ride to Half "
     "Moon Caye, where red-footed boobies nest: the ram and the scorpion want all of it. Mars "
     "rules them both and makes neither good at losing, so every choice of the day turns into a "
     "quiet contest. When the scorpion finally admits the ram was right about the boat, the ram "
     "is too surprised to gloat."},
    {"Aries and Sagittarius",
     "Any mountain becomes a friendly race for these two. In the Colorado Rockies they plan a "
     "route over three passes and bet on who reaches each first. Fire with Fire means big "
     "enthusiasm and careless packing, so the archer runs the gear list this time. When "
     "thunderheads build at noon, the archer reads the sky and they turn back below the ridge, "
     "which the ram calls timid until hail catches them at the trailhead."},
    {"Aries and Capricorn",
     "The goat planned Jordan a year ahead; the ram packed the night before. At Petra the goat "
     "has a guide for the Treasury at opening; the ram wants the 800 steps to the Monastery "
     "before breakfast. Both cardinal signs assume command, and Saturn wins the first morning. "
     "On the second the ram talks them both onto the back trail from Little Petra with a Bedouin "
     "guide, and the goat, whose plan had missed it, writes it in for next year."},
    {"Aries and Aquarius",
     "Uranus and Mars turn every plan of this pair into an experiment or a race. On Heimaey, off "
     "Iceland's south coast, it is both: in late August young puffins drawn by the town lights "
     "land in the streets, and the water bearer joins the locals who gather them at night and "
     "release them over the sea next day. The ram, who came for a glacier hike, proves the "
     "fastest puffling catcher on the island and swears, against all evidence, to have released "
     "the farthest flier."},
    {"Aries and Pisces",
     "A dreamer and a charger sound hopeless together until they find water. On a guided rafting "
     "day down the Pacuare River in Costa Rica, the fish, who came for the waterfalls, ends up "
     "paddling harder than the Mars-ruled ram. Lunch is on a riverbank, pineapple sliced on an "
     "upturned raft, while toucans cross the green gorge overhead."},
    {"Taurus and Taurus",
     "Lunch in Lyon lasts until four, and neither bull minds in the least. They choose a city of "
     "silk museums and long cafe terraces, with one chic hotel they return to every year and a "
     "bouchon where they know the waiter by name. Venus gives both a love of beautiful things, "
     "fixed Earth a dislike of change, so a canceled train can sour an afternoon for two. Their "
     "ideal trip has one base, few transfers and a standing order at the best bakery in town."},
    {"Taurus and Gemini",
     "Six neighborhoods before lunch is a normal morning for the twins and an ordeal for the "
     "bull. In Mexico City the bull chooses lunch: a table in Coyoacán near Frida Kahlo's blue "
     "house, and a mole that takes an hour. The twins spend the hour chatting up the next table "
     "and leave invited to a gallery opening in Roma. Mercury finds talk wherever Venus sits "
     "down."},
    {"Taurus and Cancer",
     "A canal barge through Burgundy, its galley stocked from village markets, could keep these "
     "two content for a week. They rise late, buy cheese and bread wherever the boat has "
     "reached, and wave to lock keepers whose flower boxes the crab photographs at every stop. "
     "When plans go wrong both can sulk, one in moods and one in silence, but Earth and Water "
     "settle quickly: a warm loaf and a glass on the roof at dusk usually end it."},
    {"Taurus and Leo",
     "The hotel is settled in minutes, because the lion and the bull share a weakness for "
     "luxury. Everything else takes longer. In Milan the lion wants the busiest rooftop bar; the "
     "bull wants the quietest spa and a risotto worth crossing town for. Two fixed signs give "
     "way slowly, and they spend an afternoon debating whether the cathedral roof is worth the "
     "stairs. They end the week in a box at La Scala, the lion sure the whole house is looking, "
     "the bull too lost in the music to notice."},
    {"Taurus and Virgo",
     "Calm, sensible and quietly delightful: that is how the maiden and the bull travel. In "
     "Vermont in early fall they find a farm stay that composts everything, a walk through the "
     "sugar maples and a cheese maker at every crossroads. The maiden has researched all of it, "
     "and the bull has tasted most of it. Two Earth signs rarely clash, and the week's only "
     "argument is whether a fourth cheddar counts as research."},
    {"Taurus and Libra",
     "For the bull and the scales, a trip has to look as good as it feels. On Hydra, where "
     "luggage goes up from the port by donkey, they find a small gallery, a silversmith's "
     "workshop and a terrace for long dinners. Every evening one more shop makes the scales "
     "late, and every evening they find the bull at the same table by the water, immovable until "
     "sunset. Both are ruled by Venus, so style is never in dispute, only the hour of departure."},
    {"Taurus and Scorpio",
     "Few pairs are as fiercely loyal as the bull and the scorpion. In Chiapas they stay at a "
     "jungle lodge near the ruins of Palenque, with a serious kitchen and dawn walks with a "
     "naturalist to hear the howler monkeys. Opposite signs and both fixed, they rarely bend, "
     "and a jealous silence over a charming waiter can last until the next morning's coffee."},
    {"Taurus and Sagittarius",
     "Here the homebody meets the wanderer. The archer wants to walk Scotland's West Highland "
     "Way with everything in one pack; the bull wants Edinburgh in August, a soft bed and a play "
     "at the festival. Their quarrels are always about comfort, and each has called the other "
     "lazy or reckless more than once. This time they part for a week: the Jupiter-ruled archer "
     "sets off from Milngavie, happy with blisters, and the bull settles into a townhouse hotel. "
     "At Fort William the bull steps off the train with dry socks and a table booked."},
    {"Taurus and Capricorn",
     "Not a cent is wasted and not a pleasure skipped when the goat and the bull pool their "
     "money. In Vienna that means a guided morning at Schönbrunn, the Bruegels at the "
     "Kunsthistorisches Museum, and a coffeehouse where one slice of cake buys a table for the "
     "afternoon. Saturn's thrift meets Venus's taste without a quarrel, though neither Earth "
     "sign would detour on a whim. The best find is a Heuriger, a winemaker's tavern at the "
     "city's edge, and they return three nights running."},
    {"Taurus and Aquarius",
     "Velvet chairs, a fine restaurant and a gallery or two make the bull's perfect weekend. The "
     "water bearer would trade all of it for a morning on an urban farm and an afternoon "
     "cheering a rowing race. With two fixed signs involved, a disagreement can outlast the trip "
     "itself. Copenhagen wins them both over. The Uranus-ruled water bearer drags the bull up "
     "CopenHill, a ski slope on the roof of a waste-to-energy plant, and the bull returns the "
     "favor with dinner at a restaurant that grows its own vegetables, then calls the carrots "
     "the best thing in Denmark."},
    {"Taurus and Pisces",
     "A mountain hotel in the Dolomites, with a cable car to the high meadows by day and "
     "dumplings at night, comes close to perfection for this pair. They walk until the fish "
     "stops to stare at the Sassolungo for the tenth time, then eat at whichever hut the bull "
     "has judged best for strudel. Neptune makes the fish vague about plans, so the Venus-ruled "
     "bull now carries the cable car timetable. The fish calls it romantic."},
    {"Gemini and Gemini",
     "Seoul in three days is about right for this pair, who try their ten words of Korean on "
     "everyone. They chase the galleries and roasters of Seongsu-dong, once a district of shoe "
     "workshops, and every rooftop that faces Namsan Tower. So much talk leaves no time for "
     "booking: on the second night neither has a room. They end up in a hanok guesthouse in "
     "Bukchon, which both later claim was the plan."},
    {"Gemini and Cancer",
     "The twins flit and the crab nests. In Maine the twins want a new town every day, and the "
     "crab would gladly spend three in one harbor, with a rocking chair on the inn porch and a "
     "shipbuilding museum down the street. They bicker from Portland to Camden. Then a skipper "
     "takes them among the islands of Penobscot Bay for three days, and the small boat answers "
     "both: a new harbor every evening for Mercury's restless pair, a snug cabin and the Moon's "
     "tides for the crab. Back in Camden, it is the twins who ask to book next summer."},
    {"Gemini and Leo",
     "The lion and the twins want to be where the action is, and in Buenos Aires it starts at "
     "midnight. By then they have talked their way through a flower shop into the bar behind it, "
     "and the lion, dressed for tango, is twice taken for a celebrity. At the milonga a retired "
     "dentist teaches the twins three steps, but the lion, who knows none, is asked first."},
    {"Gemini and Virgo",
     "By the time they land in Lisbon, the maiden has the tram routes memorized and the twins "
     "have lost the printout. Each finds the other's way of traveling maddening: the twins "
     "fidget while an estuary guide names every shorebird, and the maiden wilts in the third new "
     "bar in Bairro Alto. Mercury rules them both, so at least the quarrels are articulate. The "
     "baroque library at Coimbra ends the argument, since neither wants to leave."},
    {"Gemini and Libra",
     "By day two in Nice, the twins and the scales know the florist, a fisherman and half the "
     "beach. They shop the Cours Saleya market, swim off the pebbles and ride the bus along the "
     "coast to Menton's old town, talking the whole way. At Menton's lemon stalls neither Air "
     "sign can settle on one jar of marmalade, so they carry five home."},
    {"Gemini and Scorpio",
     "In Cappadocia an official guide leads the twins and the scorpion down into Derinkuyu, an "
     "underground city cut level below level into soft rock. The twins, for once, run out of "
     "questions. Friction comes in the pottery workshops of Avanos, where the twins chat up "
     "every potter and the Pluto-ruled scorpion reads it as shallow interest. A testi kebab, "
     "baked in a sealed clay pot and cracked open at the table, ends it."},
    {"Gemini and Sagittarius",
     "Every morning the plan changes. The archer has talked them into the Camino from "
     "Saint-Jean-Pied-de-Port, and the twins make ideal pilgrims: they talk to everyone, so a "
     "fifteen-mile day takes ten hours. Both signs are mutable, and Jupiter's optimism feeds "
     "Mercury's curiosity until the plans swell by the hour. They lose a charger and a night's "
     "reservation, but reach Santiago with forty new friends and no patience for the word "
     "“itinerary.”"},
    {"Gemini and Capricorn",
     "In Istanbul the goat has Topkapı Palace at opening and an Ottoman historian for a guide; "
     "the twins would rather chase a stranger's tip to a tavern across the Bosporus in "
     "Kadıköy. To the goat this is flighty; to the twins the plan feels like school. Saturn "
     "and Mercury make an odd team, but the goat loves a lecture and the twins love an audience. "
     "Soon the twins lead the tours."},
    {"Gemini and Aquarius",
     "For the twins and the water bearer, a trip begins as a talk past midnight and a shared "
     "document with forty tabs. This summer it is Biel, in Switzerland, for its chess festival, "
     "with a morning helping volunteers clear invasive plants along the lake. These two Air "
     "signs rarely argue. When tired, though, both go cool and distant, and an afternoon can "
     "pass with each buried in a phone. A blitz game in the tournament hall that evening ends "
     "it, loudly."},
    {"Gemini and Pisces",
     "In Georgia the plans of the twins and the fish bend daily. An hour in Tbilisi's sulfur "
     "baths turns into dinner with a family they met at the door, and the minibus to the "
     "mountains leaves a day late. At Stepantsminda the walk up to Gergeti Trinity Church, under "
     "Mount Kazbek, takes twice as long, because the fish keeps stopping for the clouds. Two "
     "mutable signs drift happily, though the fish can feel unheard. That night the twins let "
     "the fish tell the story."},
    {"Cancer and Cancer",
     "A parish register in County Mayo, a surname on the church wall and a pub that says a "
     "great-grandfather still owes it money: a perfect day for two crabs. The Moon makes them "
     "sentimental in unison, so they cry at the same monuments and sulk on the same gray "
     "afternoons. A boat trip across Clew Bay, with a thermos of tea between them, lifts any "
     "mood. They come home with photocopied records and three new cousins."},
    {"Cancer and Leo",
     "Cruising the Dalmatian coast, the lion lands a seat at the captain's table and entertains "
     "eight strangers, while the crab slips out on deck to watch Korčula's lights come up. The "
     "lion always comes looking, with two glasses of wine, and the crab always keeps a seat at "
     "the rail. Sun and Moon keep different hours but share that one, and the lion, who never "
     "reads a map, learns every island's name from the crab."},
    {"Cancer and Virgo",
     "Slow boats and careful notes set the rhythm here. A barge on the Canal du Midi, at four "
     "miles an hour, leaves time to chat at each lock, walk the ramparts of Carcassonne and list "
     "every heron. The maiden's critiques can sting, and the crab's moods baffle someone so "
     "tidy, though this Earth and Water pair shares a love of routine. At Castelnaudary a lock "
     "keeper ends a quarrel with a bag of apricots."},
    {"Cancer and Libra",
     "Nantucket is small, yet these two find plenty to disagree about. The scales head for the "
     "shops on cobbled Main Street while the crab books a harbor sail at two. The scales make it "
     "aboard with three shopping bags, and the afternoon on the water is their best. Next "
     "morning is the crab's, at the Whaling Museum, where the scales linger under a sperm whale "
     "skeleton."},
    {"Cancer and Scorpio",
     "Seventy miles west of Key West, Fort Jefferson sits on its island like a brick ship. These "
     "two snorkel the coral along its old moat wall, then walk the galleries where soldiers once "
     "waited out summers. Few words pass between two Water signs who understand each other this "
     "well. The trouble is feeling: one jealous remark can cloud a whole day, and neither the "
     "fixed scorpion nor the clinging crab lets go quickly. On the ferry back, the scorpion "
     "holds the crab's hand and pretends not to."},
    {"Cancer and Sagittarius",
     "Jupiter sends the archer roaming while the Moon keeps calling the crab home. On the state "
     "ferry up Alaska's Inside Passage, the crab claims a deck chair in the heated solarium; the "
     "archer walks laps between ports. In Skagway the archer hikes the marked trail to Lower "
     "Dewey Lake, the crab lingers over the gold rush exhibits, and the archer's loud remark "
     "about dusty photos stings. An apology at the rail, as a humpback surfaces off the bow, "
     "mends it."},
    {"Cancer and Capricorn",
     "Boston fits the crab and the goat almost too well: the Freedom Trail with a historian, a "
     "ferry to Fort Warren in the harbor, and dinner at the hotel where Boston cream pie was "
     "invented. Trouble starts over who holds the map, and by day two the goat's timetable has run "
     "into the crab's moods. Peace comes aboard the USS Constitution, where a sailor in a War of "
     "1812–era uniform explains the rigging and neither of them is in charge."},
    {"Cancer and Aquarius",
     "The crab wants to stand in the Garden of the Missing at the American Cemetery in Normandy, "
     "where a great-uncle's name is carved; the water bearer wants to get there by bicycle. So "
     "they ride the D-Day coast from Utah Beach, the water bearer explaining how the Channel's "
     "tides could one day light a city, the crab quieter with every mile. At the gate the talk "
     "stops. The water bearer finds the name first and stands back, saying nothing, until the crab "
     "is ready."},
    {"Cancer and Pisces",
     "Moods pass between the crab and the fish without a word, which makes a week on a small "
     "sailboat easy. With a skipper at the helm in Greece's Ionian Islands, they snorkel clear "
     "coves off Ithaca and climb to a hill village for honey. Alike in most things, they even "
     "agree that someone else should choose the anchorage. The skipper obliges with a bay that has "
     "one taverna and one free table."},
    {"Leo and Leo",
     "Only one of them can have the window seat, and the flight to Melbourne has barely left the "
     "gate before that is settled, for now. The city answers every lion wish: a suite above the "
     "Yarra River and a race-day train out to Flemington on the first Tuesday in November for the "
     "Melbourne Cup, in hats that took a month to choose. Two lions can turn a hat into a rivalry, "
     "and each privately believes the other's is bigger. When a judge of Fashions on the Field "
     "stops to admire one hat, its owner points proudly at the other."},
    {"Leo and Virgo",
     "The lion has booked the luxury train to Machu Picchu, brunch included; the maiden has read "
     "four books on Inca stonework and hired the guide who wrote one. Between courses the lion "
     "teases the maiden about all that reading, yet the reading is what makes the grand plans "
     "work: entry tickets for the right hour, the right circuit, and the right light. By the time "
     "they reach the Temple of the Sun, the lion is the one asking for footnotes."},
    {"Leo and Libra",
     "On the promenade in Cannes, in matching sunglasses, the lion and the scales could pass for "
     "film festival guests. A beach club in the morning, boutiques after lunch, and a dinner table "
     "in full view need no planning. They flatter each other and save their rivalry for two "
     "questions: who pays, and whose linen shirt draws more looks on the Croisette. The scales win "
     "the second. The lion wins the first by paying."},
    {"Leo and Scorpio",
     "The lion and the scorpion rarely give up a plan, and both bring one to Bali. The lion wants "
     "the resort everyone is posting about; the scorpion wants the rainforest of West Bali "
     "National Park with a ranger, and an eco-lodge down a dirt road. A week of sparring follows, "
     "the Sun's glare against Pluto's stare. It ends at four in the morning on a guided climb of "
     "Mount Batur, which the lion agreed to only for the photos. At the crater rim, as the sun "
     "comes up, the lion forgets to take any."},
    {"Leo and Sagittarius",
     "The lion and the archer say yes before anyone has finished the question, which is how they "
     "end up in a suite at Lake Louise, in the Canadian Rockies, with bear spray on the archer's "
     "belt. The trail to the Plain of Six Glaciers is brisk, and the lion keeps up, silk scarf "
     "knotted, on the promise of a teahouse near the end. The archer remarks that silk is no match "
     "for a glacier wind, and the lion pretends not to hear. Still, they laugh loudly and match "
     "strides all the way up, where the lion, windblown and magnificent, buys tea and cake for "
     "every hiker on the porch."},
    {"Leo and Capricorn",
     "The lion and the goat agree on more than people expect, starting with hotels, and Budapest "
     "obliges: a room in the Gresham Palace, a guided tour of the Parliament, and dinner above the "
     "Danube. Only money chills the mood. The goat reads every check line by line, which the lion "
     "finds unbearably petty. Yet the opera box for their final evening was the goat's idea, paid "
     "for in advance so that the lion would never see the price."},
    {"Leo and Aquarius",
     "The lion's velvet ropes mean little to the water bearer, who came to Kona to hand out water "
     "at mile eighteen of the Ironman marathon. Opposites on the zodiac wheel, they puzzle each "
     "other, and this trip works by accident: near midnight the lion turns up at the finish on "
     "Ali'i Drive in a sequined jacket, cheering louder than anyone for the last runners in. "
     "Walking back from the aid station, the water bearer hears the roar and knows exactly whose "
     "it is."},
    {"Leo and Pisces",
     "On Hvar, off Croatia's Dalmatian coast, the fish's perfect day starts with a boat to the "
     "Blue Cave on Biševo, where the water glows electric blue; the lion's runs from noon on the "
     "harbor's most photographed terrace to music past midnight. By midweek the lion's need for an "
     "audience has worn the fish out. Still, the fish adores the lion's warmth, and the lion, who "
     "loves being adored, wants the fish in every photo from that terrace."},
    {"Virgo and Virgo",
     "Color-coded packing lists and a platform reached twenty minutes early are bliss, not fuss, "
     "for two maidens, and Switzerland rewards them: the trains leave at the same minutes every "
     "hour. In Bern they visit Einstein's old apartment, now a museum; at the Aletsch Glacier a "
     "guide explains how fast the ice is shrinking. Mercury makes them sharp critics, and every "
     "meal risks a review. Breakfast at a farm above the glacier goes unreviewed, both notebooks "
     "shut."},
    {"Virgo and Libra",
     "Good manners and a tidy plan matter to both the maiden and the scales. On Spain's Menorca "
     "they walk the Camí de Cavalls, an old bridle path around the island, a stage a day, water "
     "stops marked in the maiden's neat hand, and swim in a new white-sand cove each afternoon. "
     "They seldom quarrel, though the plan never allows a second swim. At Cala Macarella the "
     "scales float so long that the maiden, sighing, rewrites the afternoon."},
    {"Virgo and Scorpio",
     "Borneo keeps its best secrets for nightfall, so the scorpion books a guided walk after dark "
     "in Malaysian Sabah. Under the leaves they find stick insects longer than a hand and a frog "
     "no bigger than a thumbnail. With Mercury's eye for detail and Pluto's nose for the hidden, "
     "they spot more than either would alone. At dusk on the Kinabatangan River, proboscis monkeys "
     "crash through the trees. The notebook comes home full of the maiden's sketches, minus one "
     "spider, described only in words."},
    {"Virgo and Sagittarius",
     "The archer would set off with a backpack and no plan beyond the first night, a thought that "
     "keeps the maiden awake. Both are mutable, though, and bend more than they admit, so they "
     "walk the Coast to Coast across northern England, about 190 miles, with every "
     "bed-and-breakfast reserved and a pub supper most nights. They argue mainly over blisters. "
     "Custom says to carry a pebble from St. Bees to the North Sea; at Robin Hood's Bay the "
     "archer's pocket is empty, and the maiden produces a spare."},
    {"Virgo and Capricorn",
     "Both pack and weigh their bags the night before, and neither finds this odd. In Kyoto the "
     "goat books a tea ceremony lesson and a ryokan, a traditional inn, with a cypress bath; the "
     "maiden finds a Zen temple that teaches meditation in English, where a monk corrects their "
     "posture without a word. Only the ten-course dinner at the ryokan strains their thrift. The "
     "goat calls it earned, and the maiden, having checked the arithmetic, agrees."},
    {"Virgo and Aquarius",
     "The maiden and the water bearer have little in common until someone mentions rewilding. In "
     "July, New Zealand's planting season, they join volunteers near Lake Wanaka to set native "
     "seedlings into a bare hillside, the maiden tallying every tray, the water bearer picturing "
     "the forest in thirty years. On their day off the water bearer skis at Cardrona, and the "
     "maiden rides a chairlift for the view. The water bearer will not drop an idea, and the "
     "maiden cannot stop improving one: by Friday the tally sheet has become a planting guide for "
     "newcomers."},
    {"Virgo and Pisces",
     "The maiden and the fish see the same valley differently. In Slovenia's Soča Valley the "
     "maiden prints a schedule: the Kobarid museum, on the battle in Hemingway's A Farewell to "
     "Arms, at ten; World War I trenches at noon; a river walk at four. The fish would rather raft "
     "the green Soča with a guide from Bovec. Mercury wants the day to add up; Neptune wants it "
     "to mean something. The maiden gives in once, joins the raft, and laughs first when a wave "
     "soaks the schedule."},
    {"Libra and Libra",
     "Choosing a restaurant on their first night in Cartagena, Colombia, takes the scales forty "
     "minutes, three menus, and a second lap of the walled city. After that the week falls into a "
     "rhythm: a boat to the Rosario Islands, an afternoon choosing between two bags woven by Wayuu "
     "artisans, and dinner under bougainvillea. Both Venus-ruled, they have perfect taste and a "
     "horror of insisting on it. The first night's waiter, who has watched them all week, now "
     "simply brings two plates of the day's catch."},
    {"Libra and Scorpio",
     "In Marrakech the scales could spend a day in the souks, haggling with perfect manners for a "
     "rug and chatting so warmly with one merchant that the scorpion wonders what else is being "
     "negotiated. The scorpion wants the city tourists miss: a riad, an old house around a garden, "
     "behind an unmarked door; a steaming hammam; and a guide who knows which courtyard once hid a "
     "poet. Venus loves the surface of things, Pluto what lies beneath. Flying home, the scorpion "
     "carries the rug and says nothing about the price."},
    {"Libra and Sagittarius",
     "Both collect people, and on a ferry through Greece's Cyclades they befriend half the deck "
     "before Paros. The archer, with one backpack, is alarmed by the scales' suitcase of outfits, "
     "one per island. They keep each other talking, though the archer's bluntness can bruise the "
     "scales' grace before coffee. On Naxos the archer climbs Mount Zas and comes down with three "
     "hikers from Lyon, whom the scales invite to dinner. When the night ferry sails, all five are "
     "on it."},
    {"Libra and Capricorn",
     "The scales and the goat both want the best; they disagree about what it is. In Florence the "
     "goat books four hours in the Uffizi with an art historian and a palazzo hotel with frescoed "
     "ceilings, leaving the scales to ask where the shops of Via Tornabuoni fit in. Both like to "
     "lead, and by the third breakfast the goat has called the shopping frivolous and heard the "
     "tour called stiff. The truce comes at a tailor's, where the goat, who came only to wait, "
     "orders a coat made to measure."},
    {"Libra and Aquarius",
     "From the airport to their hotel in Ipanema, the scales and the water bearer never stop "
     "talking. The water bearer signs them up for a footvolley class on the sand, volleyball "
     "without hands, and the scales, who came to lie in the sun, show the softer touch. Another "
     "morning a guide leads them up through the Tijuca Forest, replanted by hand from the 1860s on "
     "hills stripped for coffee, and the water bearer wants the story of every tree. The week ends "
     "on the rocks at Arpoador, where the crowd applauds the sunset and the scales applaud the "
     "crowd."},
    {"Libra and Pisces",
     "Neither the scales nor the fish enjoys deciding, so a friend tired of waiting books their "
     "flights to Sri Lanka. They browse the shops inside Galle Fort, spend an hour in a handloom "
     "workshop where the scales choose between two near-identical sarongs, and ride the slow train "
     "up to the tea country around Ella. One morning the fish learns to stand on a surfboard at "
     "Weligama, a bay of gentle waves. They fly home with a small canvas of tea terraces, bought "
     "after three visits and much polite debate."},
    {"Scorpio and Scorpio",
     "Secrets draw the scorpions the way beaches draw other travelers, and Mexico's Yucatán keeps "
     "many underground. Experienced divers, they book a guided cavern dive in a cenote, a flooded "
     "sinkhole, where light falls in long blue shafts, then spend a day at a Maya site half hidden "
     "by jungle. They read each other's silences easily. Neither yields, though, and a quarrel "
     "over who left the logbook behind outlasts the drive back to Tulum, until the logbook turns "
     "up in the glove box."},
    {"Scorpio and Sagittarius",
     "Laos, north to south, a month and two backpacks: the archer and the scorpion agree on it in "
     "one evening. They take the slow boat down the Mekong to Luang Prabang, climb Mount Phousi at "
     "sunset, and hire a boatman for the Kong Lor cave, a river almost five miles long under a "
     "mountain. The archer tells their story to every guesthouse owner, to the private scorpion's "
     "dismay. The road makes a team of them anyway, and by the Four Thousand Islands in the far "
     "south the scorpion tells the stories too, improved."},
    {"Scorpio and Capricorn",
     "Crowds hold no charm for either, so the scorpion and the goat plan Egypt with rare ease: the "
     "Pyramids of Giza with an Egyptologist, because the goat insists, then south into quiet. They "
     "spend a week on the Nile aboard a dahabiya, a sailing houseboat with eight cabins, and hire "
     "a guide in the Valley of the Kings who knows which painted tombs are open that season. "
     "Saturn and Pluto both like control, and in Luxor two strong wills clash over the pace. Yet "
     "on the terrace of a grand old hotel in Aswan, as the small sailboats called feluccas tack "
     "home, the goat has left the schedule upstairs."},
    {"Scorpio and Aquarius",
     "Once the scorpion or the water bearer decides something, it stays decided, and in Iceland "
     "they want different things. The water bearer has entered the Reykjavík half marathon; the "
     "scorpion came for a guided trip into the ice cave under the Katla glacier. Uranus prizes "
     "freedom and Pluto closeness, so the real argument is over time together. It ends on race "
     "day, when the scorpion, who swore to sleep in, waits at the finish with a sign lettered in "
     "Icelandic by the hotel clerk. That evening they soak in the warm river at Reykjadalur, and "
     "for once neither has a plan."},
    {"Scorpio and Pisces",
     "On Yakushima, an island of mist and ancient cedars south of Kyushu, the scorpion and the "
     "fish fall into step on the first morning. With a guide they walk ten hours, there and back, "
     "to see Jomon Sugi, a cedar thought to be thousands of years old, through moss so green that "
     "the fish keeps stopping. The scorpion sets the pace too firmly at first, and twice the guide "
     "waits while the fish watches macaques by the trail. Their best hour comes at low tide, in a "
     "hot spring among the shore rocks that appears only when the sea draws back; they stay until "
     "the water returns."},
    {"Sagittarius and Sagittarius",
     "Patagonia sounds to the archers like an invitation, and they accept before checking the "
     "calendar. They end up in El Chaltén, Argentina's trekking capital, where trails leave from "
     "the end of the main street and no one asks for a plan. The budget is gone by week two, much "
     "of it on dinners for strangers, and neither minds. The only hazard is falling in with "
     "different groups and setting off on different hikes; a nightly meeting at the bakery keeps "
     "them together. They reach Laguna de los Tres under Fitz Roy with a tent pole splinted in "
     "duct tape and a dispute over who spotted the condor first."},
    {"Sagittarius and Capricorn",
     "The goat's plan for this trip fills a binder; the archer's objections fill one evening. The "
     "archer wants summits and loose days; the goat wants a famous destination, a guide versed in "
     "its history, and a good bed every night. Bhutan, where visitors need a guide for most of the "
     "country, pleases the goat and chafes the archer, who keeps asking to walk the next stretch. "
     "They settle on lodges and fortress monasteries with a three-day trek in the middle. Last of "
     "all they climb to Tiger's Nest, the monastery on a cliff above Paro, and the goat, slow and "
     "steady all the way, reaches the gate first."},
    {"Sagittarius and Aquarius",
     "Freedom is the whole point for the archer and the water bearer, and neither asks the other "
     "for an itinerary. In the west of Ireland they walk the Burren Way between farmhouse "
     "bed-and-breakfasts, the water bearer quizzing farmers whose winter grazing on the limestone "
     "keeps the wildflowers thriving. One Sunday they stumble on a hurling match in a village "
     "field, and the water bearer is converted within ten minutes. Before they leave, the water "
     "bearer owns a hurley, the ash stick of the game, and has looked up the nearest club."},
    {"Sagittarius and Pisces",
     "Jupiter rules the archer and co-rules the fish, and both share a generous, wandering spirit. "
     "In April it takes them up to Nepal's Annapurna Sanctuary with the guide trekkers there must "
     "now hire. The archer would cover two stages a day and make friends in every lodge; the fish "
     "would rather linger under the flowering rhododendrons and watch the evening light turn "
     "Machapuchare, the peak called Fishtail, pink. At Chhomrong the fish asks for a rest day, and "
     "that afternoon of tea, cards with the guide, and clouds lifting off Annapurna South becomes "
     "the archer's best memory of the trek."},
    {"Capricorn and Capricorn",
     "Rome was planned eighteen months ahead, in a spreadsheet with a tab for each day and a color "
     "for each neighborhood. The goats booked the Vatican Museums for the hour they open, a "
     "morning with an archaeologist in the Forum, and a hotel near the Spanish Steps with a "
     "terrace. Saturn makes them tireless, which is also their weakness: by Wednesday both are "
     "answering work email from that terrace. Relief comes from a tab labeled “Nothing,” and "
     "from a three-hour lunch in Trastevere that neither mentions to the office."},
    {"Capricorn and Aquarius",
     "Rules divide these two: the goat follows them, and the water bearer asks who made them and "
     "why. Singapore, famous for its rules, looks like trouble and turns out to suit them both. "
     "The goat books a room high above Marina Bay; the water bearer spends an afternoon in the "
     "cool domes of Gardens by the Bay, learning how the Supertrees gather rainwater and how "
     "garden waste helps chill the air. At a hawker center's food stalls, the goat approves of the "
     "signs telling diners to return their trays. Their only quarrel is over a pack of chewing "
     "gum, left at home at the goat's insistence."},
    {"Capricorn and Pisces",
     "In the Norwegian fjords, the goat's bookings and the fish's moods fit better than either "
     "expected. The goat arranges the train over the mountains to Bergen and three nights in a "
     "grand wooden hotel on the Sognefjord; from its dock the fish kayaks with a guide under "
     "waterfalls that drop into the fjord. Earth gives the fish a shore to return to, and Water "
     "softens the goat. The fish's watercolor of the hotel now hangs framed in the goat's office."},
    {"Aquarius and Aquarius",
     "Few people cross an ocean for Mid-Wales in August, which is why the water bearers did. Two "
     "days at a green technology center near Machynlleth, built in an old slate quarry, have them "
     "arguing about the future. Then comes Llanwrtyd Wells and its bog snorkeling championship, "
     "where entrants in flippers swim two lengths of a trench cut through peat. Neither will "
     "concede a point, so dinner goes to debating how to time the heats fairly. Uranus supplies "
     "the wild ideas and Saturn the stamina, and they leave with two respectable times and peat in "
     "places best left undiscussed."},
    {"Aquarius and Pisces",
     "A week with a coral restoration project in Fiji's Mamanuca Islands is the water bearer's "
     "idea, and the fish agrees before hearing details. Each morning they dive to tie fragments of "
     "branching coral onto underwater frames, where the pieces will grow for months before the "
     "staff plant them out on the reef. To the sensitive fish, talk of survival rates at dinner "
     "sounds like a scolding. The fish names every fragment, and the water bearer, after a token "
     "protest, logs the names. Six months later an email arrives from the island: Gerald is on the "
     "reef."},
    {"Pisces and Pisces",
     "Neither fish has worn a watch since landing on Madeira, and nothing on the island suggests "
     "they should start. They follow the levadas, irrigation channels along the mountainsides, "
     "stopping at so many waterfalls that a three-hour walk takes six. Mornings are for swimming "
     "in the lava-rock pools at Porto Moniz, refilled by the Atlantic at high tide. They lose a "
     "sun hat, a day, and nearly a passport, which turns up in the bread basket at breakfast."},
}};

std::optional<int> findPairRow(std::string_view sign1, std::string_view sign2) {
    const std::string title = std::string(sign1) + " and " + std::string(sign2);
    const std::string reversed = std::string(sign2) + " and " + std::string(sign1);
    for (int r = 0; r < static_cast<int>(PairTable.size()); ++r) {
        if (PairTable[r].Name == reversed || PairTable[r].Name == title)
            return r;
    }
    return std::nullopt;
}

} // namespace quenlow
